#include "RecordingPanel.h"

#include <zuvaluation/CIntegerEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QClipboard>
#include <QRandomGenerator>
#include <QRegExp>
#include <QtTest>

#include <climits>
#include <memory>

using zuvaluation::CIntegerEdit;
using zuvaluation::CRegExpBaseEdit;

// Thousands of random user edits on the integer input; after every one the three forms of the
// value must agree and the cursor must lie inside the text.
class TestIntegerRandomEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void randomEditsKeepTheFormsInStep_data();
    void randomEditsKeepTheFormsInStep();
};

namespace {

const QString kTypedCharacters = QStringLiteral("0123456789000-,a ");

QString randomPiece(QRandomGenerator& random)
{
    const QString pool = QStringLiteral("0123456789,-x");
    QString piece;
    const int length = random.bounded(1, 8);
    for (int i = 0; i < length; ++i)
        piece += pool.at(random.bounded(pool.size()));
    return piece;
}

} // namespace

void TestIntegerRandomEdits::randomEditsKeepTheFormsInStep_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<qlonglong>("maxNum");

    QTest::newRow("grouped, initial maximum") << 20240105u << true << 2147483647LL;
    QTest::newRow("grouped, small maximum") << 7u << true << 99999LL;
    QTest::newRow("grouped, 64-bit maximum") << 4242u << true << qlonglong(LLONG_MAX);
    QTest::newRow("ungrouped") << 1234u << false << 2147483647LL;
}

void TestIntegerRandomEdits::randomEditsKeepTheFormsInStep()
{
    QFETCH(quint32, seed);
    QFETCH(bool, grouping);
    QFETCH(qlonglong, maxNum);

    RecordingPanel panel;
    auto* edit = new CIntegerEdit(3, &panel, true);
    edit->setGeometry(0, 0, 320, 26);
    edit->setToThousands(grouping);
    edit->setMaxNum(maxNum);
    panel.resize(340, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    WQ::CLineEdit* line = edit->getLineEdit();
    const CRegExpBaseEdit* base = edit;
    const QRegExp integer(QStringLiteral("^-?\\d+$"));
    QRandomGenerator random(seed);
    int changedPastes = 0;
    int refusals = 0;

    for (int step = 0; step < 4000; ++step) {
        const int size = line->text().size();
        const QString before = edit->getText();
        const int tipsBefore = WQ::CMessageTip::shownCount();
        QString action;
        switch (random.bounded(8)) {
        case 0:
        case 1:
        case 2: {
            const QChar c = kTypedCharacters.at(random.bounded(kTypedCharacters.size()));
            line->setCursorPosition(random.bounded(size + 1));
            QTest::keyClick(line, c.toLatin1());
            action = QStringLiteral("type '%1'").arg(c);
            break;
        }
        case 3:
            line->setCursorPosition(random.bounded(size + 1));
            QTest::keyClick(line, Qt::Key_Backspace);
            action = QStringLiteral("Backspace");
            break;
        case 4:
            line->setCursorPosition(random.bounded(size + 1));
            QTest::keyClick(line, Qt::Key_Delete);
            action = QStringLiteral("Delete");
            break;
        case 5: {
            const int start = random.bounded(size + 1);
            line->setSelection(start, random.bounded(size - start + 1));
            const QChar c = kTypedCharacters.at(random.bounded(10));
            QTest::keyClick(line, c.toLatin1());
            action = QStringLiteral("selection replaced by '%1'").arg(c);
            break;
        }
        case 6: {
            const QString piece = randomPiece(random);
            QGuiApplication::clipboard()->setText(piece);
            if (random.bounded(2) && size > 0) {
                const int start = random.bounded(size);
                line->setSelection(start, random.bounded(1, size - start + 1));
            } else {
                line->setCursorPosition(random.bounded(size + 1));
            }
            const QString shownBefore = line->text();
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            if (line->text() != shownBefore)
                ++changedPastes;
            action = QStringLiteral("paste '%1'").arg(piece);
            break;
        }
        default:
            if (random.bounded(4) == 0) {
                line->selectAll();
                QTest::keyClick(line, Qt::Key_Backspace);
                action = QStringLiteral("clear");
            } else {
                QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
                action = QStringLiteral("undo");
            }
            break;
        }

        const QString context =
            QStringLiteral("step %1, %2, shown '%3'").arg(step).arg(action, line->text());
        const QByteArray where = context.toUtf8();
        QVERIFY2(line->text() == base->getText(), where.constData());
        QVERIFY2(edit->getOrigText() == QString(base->getText()).remove(QLatin1Char(',')),
                 where.constData());
        QVERIFY2(edit->getText() == edit->getOrigText(), where.constData());
        QVERIFY2(line->cursorPosition() >= 0 && line->cursorPosition() <= line->text().size(),
                 where.constData());
        const QString value = edit->getText();
        QVERIFY2(value.isEmpty() || value == QLatin1String("-") || integer.exactMatch(value),
                 where.constData());
        if (grouping)
            QVERIFY2(line->text() == edit->numberToThousands(value, 0), where.constData());
        else
            QVERIFY2(!line->text().contains(QLatin1Char(',')), where.constData());
        // A refusal shows exactly one tip and leaves the value as it was.
        const int tips = WQ::CMessageTip::shownCount() - tipsBefore;
        QVERIFY2(tips == 0 || (tips == 1 && value == before), where.constData());
        refusals += tips;
    }
    // The run must have reached the paths it is meant to exercise.
    QVERIFY(changedPastes > 0);
    if (maxNum < LLONG_MAX)
        QVERIFY(refusals > 0);
}

QTEST_MAIN(TestIntegerRandomEdits)
#include "tst_integerrandomedits.moc"
