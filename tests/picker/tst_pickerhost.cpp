// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// What a host may do to a picker in use: delete it inside its own handler of the picker's
// events, or reload its items while the list is open.

#include "PickerFixtures.h"
#include "RecordingPanel.h"

#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/Protocol.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using fixtures::CenterGuard;
using fixtures::field;
using zuvaluation::CDataItemLineEdit;

namespace {

/// A host panel that deletes the picker (plain delete, as a dialog closing on the choice does)
/// when it receives the event it waits for.
class DeletingPanel : public RecordingPanel
{
public:
    // The match covers the id, p2 and text but not p1. The panel outlives the picker, so returning
    // true after the delete touches nothing that is gone.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        // Recording comes before the delete, so the log ends with the event that removed the
        // picker, which is what the test compares.
        RecordingPanel::handleEvent(id, p1, p2, text, data);
        if (id == m_id && p2 == m_p2 && text == m_text && m_picker)
            delete m_picker.data();
        return true;
    }
    // Arms the panel for one event. The test calls it after its own first load, because that load
    // reports p2 0 with an empty text and would match the two load rows too early.
    void deleteOn(CDataItemLineEdit* picker, int id, int p2, const QString& text)
    {
        m_picker = picker;
        m_id = id;
        m_p2 = p2;
        m_text = text;
    }

private:
    // Turns null when the picker is destroyed, so a second matching event cannot delete it twice.
    // It is also null until deleteOn has run.
    QPointer<CDataItemLineEdit> m_picker;
    int m_id = -1;
    int m_p2 = -1;
    QString m_text;
};

using Action = std::function<void(CDataItemLineEdit&, QLineEdit& other)>;

// Packs an event into one string that fits a QString column. The test splits it again at the
// slashes, so the text itself must not hold one.
QString eventText(int id, int p2, const QString& text)
{
    return QStringLiteral("%1/%2/%3").arg(id).arg(p2).arg(text);
}

// Leaves out p1 and data, so two events that differ only in those compare as equal.
QStringList eventsOf(const RecordingPanel& panel)
{
    QStringList seen;
    for (const RecordedEvent& e : panel.events())
        seen << eventText(e.id, e.p2, e.text);
    return seen;
}

// Adds to the text already in the edit and does not clear it. The click comes first so that the
// edit has the focus, and then one key event goes out per character, as with a real user.
void type(CDataItemLineEdit& picker, const char* text)
{
    QTest::mouseClick(picker.getLineEdit(), Qt::LeftButton);
    QTest::keyClicks(picker.getLineEdit(), text);
}

} // namespace

// Lets QVariant hold the std::function, which addColumn and QFETCH need. It has to stand at global
// scope and before the first use as a column type.
Q_DECLARE_METATYPE(Action)

class TestPickerHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostDeletesThePickerInItsHandler_data();
    void hostDeletesThePickerInItsHandler();
    void reloadWhileTheListIsOpen_data();
    void reloadWhileTheListIsOpen();
    void hostAnswersLoadEvents_data();
    void hostAnswersLoadEvents();
};

// Each action may lose its picker in the middle, so the call that triggers the awaited event is
// its last use of p.
void TestPickerHost::hostDeletesThePickerInItsHandler_data()
{
    const int changed = zuvaluation::Event::DataItemChanged;
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("deleteOn"); // the event, as "id/p2/text"

    QTest::newRow("a load (updateData)")
        << Action([](CDataItemLineEdit& p, QLineEdit&) { p.updateData(); })
        << eventText(changed, 0, "");
    QTest::newRow("a load (setCustomDatas)") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        p.setCustomDatas({"A", "B"});
    }) << eventText(changed, 0, "");
    // Both 1001 and 1002 contain "10", and Return takes the first row, so the event carries 1001.
    QTest::newRow("a choice by Return") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        type(p, "10");
        QTest::keyClick(p.getLineEdit(), Qt::Key_Return);
    }) << eventText(changed, 1, "1001");
    // Row 1 is the second candidate, so this choice reports 1002 and differs from the Return row
    // above.
    QTest::newRow("a choice by a click on a row") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        type(p, "10");
        zuvaluation::CSmartKeyboardWidget* list = fixtures::listOf(p);
        // Item views receive mouse events on their viewport, and visualItemRect is in viewport
        // coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
    }) << eventText(changed, 1, "1002");
    // One character typed and one removed leaves the edit empty, which is reported under its own
    // event id and not as a changed item.
    QTest::newRow("the edit emptied (3018)") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        type(p, "1");
        QTest::keyClick(p.getLineEdit(), Qt::Key_Backspace);
    }) << eventText(zuvaluation::Event::DataItemEmptied, 1, "");
    // No code contains "zz", so the commit is refused. The host gets p2 1 with the refused text,
    // not with an empty one.
    QTest::newRow("a refusal on Return") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        type(p, "zz");
        QTest::keyClick(p.getLineEdit(), Qt::Key_Escape);
        QTest::keyClick(p.getLineEdit(), Qt::Key_Return);
    }) << eventText(changed, 1, "zz");
    // Clicking the other edit moves the focus away, so the editing ends without a Return and is
    // refused just the same.
    QTest::newRow("a refusal on leaving the edit")
        << Action([](CDataItemLineEdit& p, QLineEdit& other) {
               type(p, "zz");
               QTest::mouseClick(&other, Qt::LeftButton);
           })
        << eventText(changed, 1, "zz");
}

void TestPickerHost::hostDeletesThePickerInItsHandler()
{
    QFETCH(Action, action);
    QFETCH(QString, deleteOn);
    // Has to exist before updateData below, which reads its two records.
    CenterGuard center({field(10, 5, "1001"), field(11, 5, "1002")});
    DeletingPanel host;
    host.resize(400, 120);
    // Declared after the host, so it is destroyed first and leaves the host's children before the
    // host would delete them. A stack object must not be deleted by its parent.
    QLineEdit other(&host);
    other.setGeometry(10, 60, 200, 24);
    // Created with new because the host deletes it with plain delete. The QPointer shows
    // afterwards whether that happened.
    QPointer<CDataItemLineEdit> picker =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    picker->setGeometry(10, 10, 200, 24);
    picker->updateData();
    host.show();
    QApplication::setActiveWindow(&host);
    // Key events and focus changes depend on an active window, so the test stops here if the
    // window does not get active.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Drops the report of the first load, so only what the action causes is left in the log.
    host.clear();

    // Empty parts are kept by split, so an event without text, such as "id/0/", still yields three
    // parts and at(2) is valid.
    const QStringList parts = deleteOn.split('/');
    host.deleteOn(picker, parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2));
    action(*picker, other);
    QVERIFY(picker.isNull());
    // The event that deleted the picker was the last one the host heard of it.
    QCOMPARE(eventsOf(host).last(), deleteOn);
    // What was still busy when the picker went goes now, and nothing reaches the host.
    const int heard = host.events().size();
    // Deferred deletes normally wait for the event loop, which this test does not run here, so
    // they are sent by hand. A late object that still reported to the host would add an event to
    // the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&other, Qt::Key_A);
    QCOMPARE(host.events().size(), heard);
}

// The typed text stays "10" in all rows, so the expected rows are the new candidates that contain
// it.
void TestPickerHost::reloadWhileTheListIsOpen_data()
{
    QTest::addColumn<Action>("reload");
    QTest::addColumn<QStringList>("rows");  // the codes of the rows after the reload
    QTest::addColumn<QString>("committed"); // what Return then chooses

    // The inner guard supplies other records just for this reload. Of 1003 and 2001 only the first
    // contains "10", so one row remains and Return takes it.
    QTest::newRow("updateData") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        CenterGuard changed({field(20, 5, "1003"), field(21, 5, "2001")});
        p.updateData();
    }) << QStringList{"1003"} << "1003";
    // 3001 does not contain "10" and is left out, and Return takes the first of the two rows that
    // stay.
    QTest::newRow("setCustomDatas") << Action([](CDataItemLineEdit& p, QLineEdit&) {
        p.setCustomDatas({"1005", "1006", "3001"});
    }) << QStringList{"1005", "1006"}
                                    << "1005";
    // With no candidates left there is no row to choose, so Return commits an empty code.
    QTest::newRow("clearDatas") << Action([](CDataItemLineEdit& p, QLineEdit&) { p.clearDatas(); })
                                << QStringList() << "";
}

void TestPickerHost::reloadWhileTheListIsOpen()
{
    QFETCH(Action, reload);
    QFETCH(QStringList, rows);
    QFETCH(QString, committed);
    CenterGuard center({field(10, 5, "1001"), field(11, 5, "1002")});
    RecordingPanel host;
    host.resize(400, 120);
    QLineEdit other(&host);
    // The host is the parent and deletes the picker, so a plain pointer is enough here.
    auto* picker =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    picker->setGeometry(10, 10, 200, 24);
    picker->updateData();
    host.show();
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Opens the list with both old candidates, which the reload then has to replace while they are
    // visible.
    type(*picker, "10");
    zuvaluation::CSmartKeyboardWidget* list = fixtures::listOf(*picker);
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 2);

    reload(*picker, other);
    // No row of the old candidates stays on screen.
    QStringList shown;
    // Rows without a code under UserRole are no candidates and are not counted.
    for (int row = 0; row < list->count(); ++row) {
        const QVariant code = list->item(row)->data(Qt::UserRole);
        if (code.isValid())
            shown << code.toString();
    }
    QCOMPARE(shown, rows);

    // Drops the report of the reload, so the comparison below sees only the event of the commit.
    host.clear();
    QTest::keyClick(picker->getLineEdit(), Qt::Key_Return);
    // Exactly one event is expected even when nothing is chosen. After clearDatas it carries an
    // empty text.
    QCOMPARE(eventsOf(host),
             QStringList{eventText(zuvaluation::Event::DataItemChanged, 1, committed)});
    QCOMPARE(picker->getItemCode(), committed);
    // A commit names a loaded candidate (or nothing), never a stale row.
    QCOMPARE(picker->isInValid(), committed.isEmpty());
}

namespace {

/// A host that hands its records in from its handler of the load event (3017, p2 = 0): only
/// when the picker asks for them, or, wrongly, at every one.
class AnsweringPanel : public RecordingPanel
{
public:
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        RecordingPanel::handleEvent(id, p1, p2, text, data);
        if (id == zuvaluation::Event::DataItemChanged && p2 == 0 && picker) {
            requests << picker->isRecordRequest();
            if (everyOne || picker->isRecordRequest()) {
                if (byName)
                    handedIn &= fixtures::handIn(*picker, records);
                else
                    picker->setRecords(records);
            }
        }
        return true;
    }

    CDataItemLineEdit* picker = nullptr;
    std::vector<hhservice::IDataPtr> records;
    bool everyOne = false;
    bool byName = false;
    bool handedIn = true; ///< every call by name reached the slot
    QList<bool> requests;
};

} // namespace

void TestPickerHost::hostAnswersLoadEvents_data()
{
    QTest::addColumn<bool>("everyOne");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<int>("loadEvents");
    // The request, then the load done from inside the host's handler.
    QTest::newRow("answers the request, typed") << false << false << 2;
    QTest::newRow("answers the request, by name") << false << true << 2;
    // Each hand-in delivers another load event; the ninth nested one is refused.
    QTest::newRow("answers every load event, typed") << true << false << 8;
    QTest::newRow("answers every load event, by name") << true << true << 8;
}

void TestPickerHost::hostAnswersLoadEvents()
{
    QFETCH(bool, everyOne);
    QFETCH(bool, byName);
    QFETCH(int, loadEvents);
    AnsweringPanel host;
    auto* picker =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearConfig, "", &host, QString());
    host.picker = picker;
    host.everyOne = everyOne;
    host.byName = byName;
    host.records = {fixtures::config(1, "A01", "one"), fixtures::config(2, "B02", "two")};
    if (everyOne)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral(
                              "picker 7: a hand-in of records refused inside 8 nested load "
                              "events; answer only the 3017 whose isRecordRequest\\(\\) is true")));
    picker->updateData();
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), loadEvents);
    QList<bool> expected{true};
    while (expected.size() < loadEvents)
        expected << false;
    QCOMPARE(host.requests, expected);
    QVERIFY(host.handedIn);
    QVERIFY(!picker->isRecordRequest());
    QCOMPARE(fixtures::candidates(*picker), (QStringList{"A01", "B02"}));
    // The picker is whole: a later load is not refused.
    host.everyOne = false;
    host.requests.clear();
    picker->updateData();
    QCOMPARE(host.requests, (QList<bool>{true, false}));
}

QTEST_MAIN(TestPickerHost)
#include "tst_pickerhost.moc"
