// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Every public widget in one host panel, under thousands of seeded random keys, clicks,
// input-method commits, pastes and host calls (reloads while lists are open, deleting and
// recreating widgets): nothing crashes (the sanitizer build watches memory and arithmetic) and
// every event the host receives is one the widgets may send, with well-formed parameters.

#include "RecordingPanel.h"
#include "TableFixtures.h"
#include "TypeText.h"

#include <zuvaluation/CBaseHeaderWidget.h>
#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/CTitleToolWidget.h>
#include <zuvaluation/CVStandardHpfTable.h>
#include <zuvaluation/Protocol.h>
#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Fields name their table by tableId: 10 and 11 belong to table 1, 12 to table 2. One text is
// Chinese, so random input with the same characters can match an entry.
const QByteArray kData = R"({
  "clearTables": [{"id": 1, "displayText": "SH_GP_JSMX"}, {"id": 2, "displayText": "SZ_ZQ_JSMX"}],
  "clearTableFields": [{"id": 10, "tableId": 1, "displayText": "ZQDM"},
                       {"id": 11, "tableId": 1, "displayText": "CJJG"},
                       {"id": 12, "tableId": 2, "displayText": "银行间代码"}],
  "desTables": [{"id": 20, "parentId": 1, "displayText": "T_GP"}]
})";

/// The host panel: records every event and checks it is one the widgets may send.
class MonkeyHost : public RecordingPanel
{
public:
    // Findings are collected and not asserted here, because a failing QtTest macro returns from
    // the function it stands in, which would be this one and not the test. The test looks at the
    // list after every step.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        using namespace zuvaluation;
        // The tool events are checked as a range, so their values have to stay contiguous between
        // the two ends. An event newly sent by one of the widgets must be added here, or the soak
        // reports it as unknown.
        const bool known = (id >= Event::ToolQuery && id <= Event::ToolNextVoucher)
                           || id == Event::DataItemChanged || id == Event::DataItemEmptied
                           || id == Event::DataItemPassedOn || id == WQ::Event::ButtonClicked
                           || id == WQ::Event::CheckBoxChanged;
        if (!known)
            malformed << QStringLiteral("unknown event %1").arg(id);
        if (id == Event::DataItemChanged && p2 != 0 && p2 != 1)
            malformed << QStringLiteral("load/choice with p2 %1").arg(p2);
        // The event says that the field is empty, so a text sent with it contradicts it.
        if (id == Event::DataItemEmptied && !text.isEmpty())
            malformed << QStringLiteral("emptied with text %1").arg(text);
        // Recorded even when malformed, so the list of events stays complete.
        return RecordingPanel::handleEvent(id, p1, p2, text, data);
    }
    QStringList malformed;
};

} // namespace

// The configuration is loaded once, then randomUse runs once for each seed. Every run has its own
// host, model and widgets; the configuration and the clipboard carry over from one run to the
// next.
class TestMonkeySoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void randomUse_data();
    void randomUse();
};

void TestMonkeySoak::initTestCase()
{
    QString error;
    // The pickers take their entries from this shared configuration, so it has to be loaded before
    // the first one is made. If loading fails, QtTest skips the random runs.
    QVERIFY2(utils::CSingletonT<se::CConfigCenter>::instance()->loadJson(kData, "soak", &error),
             qPrintable(error));
}

void TestMonkeySoak::randomUse_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make the random draws repeatable, and the seed in the row's name lets a failing
    // run be started alone.
    for (quint32 seed : {1u, 7u, 20261224u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestMonkeySoak::randomUse()
{
    QFETCH(quint32, seed);
    // Every choice comes from this one generator. Adding or removing a single draw shifts all
    // later ones, so a seed then stands for a different run.
    QRandomGenerator random(seed);
    // The model outlives the host panel and the table in it.
    std::unique_ptr<WQ::IBaseHpfTableModel> model = makeModel({"A", "B", "C", "D"});
    MonkeyHost host;
    host.resize(900, 700);
    auto* layout = new QVBoxLayout(&host);

    // These turn null when a widget is destroyed, whoever deletes it, so the steps below can test
    // them before use.
    QPointer<zuvaluation::CDataItemLineEdit> picker;
    QPointer<zuvaluation::CRegExpBaseEdit> text;
    QPointer<zuvaluation::CIntegerEdit> integer;
    QPointer<zuvaluation::CCodeEdit> code;
    QPointer<zuvaluation::CTitleToolWidget> bar;
    QPointer<zuvaluation::CVStandardHpfTable> table;
    QPointer<zuvaluation::CBaseHeaderWidget> header;
    QPointer<zuvaluation::CProductInfoTreeItemWidget> tree;
    QPointer<zuvaluation::CInformationTipBtn> tip;

    // Makes the widget of the given number and adds it to the layout. The pointer is simply
    // overwritten, so the previous widget has to be deleted first. The numbers must match the
    // order of the widgets array in the delete step.
    const auto make = [&](int which) {
        switch (which) {
        case 0:
            picker = new zuvaluation::CDataItemLineEdit(1, zuvaluation::DataType::ClearTableField,
                                                        "", &host, QString());
            layout->addWidget(picker);
            picker->updateData();
            break;
        case 1:
            text = new zuvaluation::CRegExpBaseEdit(2, &host, random.bounded(2));
            // Less than the 10 characters a host call may set below, so the limit is also met from
            // the program's side and not only by typing.
            text->setMaxSize(8);
            layout->addWidget(text);
            break;
        case 2:
            integer = new zuvaluation::CIntegerEdit(3, &host, random.bounded(2));
            integer->setToThousands(true);
            layout->addWidget(integer);
            break;
        case 3:
            code = new zuvaluation::CCodeEdit(4, &host, false);
            code->init(QStringLiteral("QS"));
            layout->addWidget(code);
            break;
        case 4:
            bar = new zuvaluation::CTitleToolWidget(&host);
            layout->addWidget(bar);
            break;
        case 5:
            table = new zuvaluation::CVStandardHpfTable(6, &host);
            // The table gets a plain pointer; the model stays owned by the test and is handed to
            // each table made later.
            table->setDataModel(model.get());
            table->showCheck();
            table->setMinimumHeight(120);
            layout->addWidget(table);
            break;
        case 6:
            header = new zuvaluation::CBaseHeaderWidget(&host);
            header->setTitle(QStringLiteral("清算表"));
            layout->addWidget(header);
            break;
        case 7:
            tree =
                new zuvaluation::CProductInfoTreeItemWidget(8, QStringLiteral("稳健收益"), &host);
            tree->setCheckBoxEnabled(true);
            layout->addWidget(tree);
            break;
        default:
            tip = new zuvaluation::CInformationTipBtn(&host);
            layout->addWidget(tip);
            break;
        }
    };
    // Covers the numbers 0 to 8; 8 falls to the default branch of make.
    for (int i = 0; i < 9; ++i)
        make(i);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Beside plain digits it holds separators, a minus, letters, Chinese characters, full-width
    // digits, a space and a tab, so number and code fields also get input they have to refuse or
    // convert.
    const QString alphabet = QStringLiteral("0123456789,-aZ银行 ０１_\t");
    const auto randomText = [&](int max) {
        // bounded() leaves out its upper end, hence max + 1: randomText(3) gives 0 to 3
        // characters, and the empty string is one of the cases.
        QString s;
        for (int n = random.bounded(max + 1); n > 0; --n)
            s += alphabet.at(random.bounded(alphabet.size()));
        return s;
    };
    const QList<int> keys{Qt::Key_Down,      Qt::Key_Up,     Qt::Key_Return, Qt::Key_Escape,
                          Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Tab,
                          Qt::Key_A,         Qt::Key_1};

    for (int step = 0; step < 3000; ++step) {
        // Gathered anew in every step, since the step before may have deleted widgets. The search
        // goes down the whole tree, so the inner parts of the widgets are hit as well.
        const QList<QWidget*> targets = host.findChildren<QWidget*>();
        QWidget* target = targets.isEmpty() ? &host : targets.at(random.bounded(targets.size()));
        QPointer<QWidget> guard(target);
        // Twelve equal draws: key presses hold two of them, every other action one.
        switch (random.bounded(12)) {
        case 0:
        case 1:
            QTest::keyClick(target, Qt::Key(keys.at(random.bounded(keys.size()))),
                            random.bounded(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 2:
            typeText(target, randomText(3));
            break;
        case 3:
            // Only a visible widget gets clicks. Three in four are left clicks, and qMax keeps the
            // range for the position above zero for a widget without width or height.
            if (target->isVisible())
                QTest::mouseClick(target, random.bounded(4) ? Qt::LeftButton : Qt::RightButton,
                                  Qt::NoModifier,
                                  QPoint(random.bounded(qMax(1, target->width())),
                                         random.bounded(qMax(1, target->height()))));
            break;
        case 4: {
            // Text from an input method arrives without key presses, so it takes another way into
            // the widget than the typed text above.
            QInputMethodEvent event;
            event.setCommitString(randomText(3));
            QCoreApplication::sendEvent(target, &event);
            break;
        }
        case 5:
            if (auto* line = qobject_cast<QLineEdit*>(target)) {
                QGuiApplication::clipboard()->setText(randomText(6));
                // With everything selected, the paste replaces the old text; an empty clipboard
                // text is possible too.
                line->selectAll();
                QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            }
            break;
        case 6:
            // Host calls that change the entries, the filter or the chosen item, whatever state
            // the picker is in, even with its list open.
            if (picker) {
                switch (random.bounded(5)) {
                case 0:
                    picker->updateData();
                    break;
                case 1:
                    picker->setCustomDatas({"X1", "X2", "银行"});
                    break;
                case 2:
                    picker->clearDatas();
                    break;
                case 3:
                    picker->setItem(randomText(4));
                    break;
                default:
                    picker->setFilter(1LL, zuvaluation::FDT_OwnerId);
                    break;
                }
            }
            break;
        case 7:
            // Host calls that set text without regard to what the field accepts, so letters can
            // reach the integer field and ten characters the one limited to eight.
            if (text)
                text->setText(randomText(10));
            if (integer)
                integer->setText(randomText(6));
            if (code)
                code->setText(randomText(6));
            break;
        case 8:
            if (table) {
                // Against the first rows A to D, the new set drops B and D, brings in E and has
                // new records for A and C. The other branch hands over the same model again.
                if (random.bounded(2))
                    model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{
                        makeRecord("A"), makeRecord("E"), makeRecord("C")});
                else
                    table->setDataModel(model.get());
            }
            break;
        case 9: {
            // Delete one widget and make it again, as hosts do when a panel is rebuilt.
            const int which = random.bounded(9);
            // In the same order as the cases of make. The entries are plain pointers read before
            // the delete; deleting a null one does nothing, and make then fills the slot again.
            QWidget* const widgets[] = {picker, text, integer, code, bar, table, header, tree, tip};
            delete widgets[which];
            make(which);
            break;
        }
        case 10:
            if (bar)
                bar->setEnabled(zuvaluation::ToolCopy, random.bounded(2));
            if (header)
                header->addSecondHight(random.bounded(40));
            break;
        default:
            // Runs what has been posted so far, such as repaints and timers. Between such steps
            // the work piles up, so later actions meet widgets with events still pending.
            QCoreApplication::processEvents();
            break;
        }
        // Makes sure that pending events are handled at least every 50 steps, even if the draw
        // above does not come up.
        if (step % 50 == 0)
            QCoreApplication::processEvents();
        // Checked in every step, so a run stops close to the action that caused the bad event.
        QVERIFY2(host.malformed.isEmpty(), qPrintable(host.malformed.join('\n')));
    }
    // A run in which no event reached the host would pass all the checks above without having
    // tested any.
    QVERIFY(host.events().size() > 0);
}

QTEST_MAIN(TestMonkeySoak)
#include "tst_monkeysoak.moc"
