// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Selection: by code and identifier, the check of a typed code, the choice from the list, the
// colour states, the tool tip and the combined-code report.

#include "PickerFixtures.h"

#include "RecordingPanel.h"

#include "dataitem/CSmartKeyboardOperator.h"

#include <QSignalSpy>
#include <QTest>

using namespace fixtures;
using zuvaluation::CDataItemLineEdit;

namespace {

// Both line edit and label are compared with this key. It stands for a code that is taken, and
// kDefault covers a refused code, an empty one and a fragment that is kept without being an item.
const QString kAccepted = QStringLiteral("clr_risk_approval_passed");
const QString kDefault = QStringLiteral("clr_text_default");

/// A host with one picker on two loaded table fields: 1001 (id 10) and 1002 (id 11).
struct Loaded
{
    // The records must be in the center before updateData() reads them. Clearing the host
    // afterwards drops whatever it recorded during the load, so a test can count events from zero.
    Loaded()
        : center({field(10, 5, "1001"), field(11, 5, "1002")})
        , edit(new OpenEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString()))
    {
        edit->updateData();
        host.clear();
    }
    // Members are built in this order, and it matters: edit's constructor takes host's address,
    // and at the end host goes before center does.
    CenterGuard center;
    RecordingPanel host;
    OpenEdit* edit;
};

} // namespace

class TestPickerSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beforeAnyLoadEveryCodeIsTaken();
    void setItem_data();
    void setItem();
    void setItemIdAndClearItem();
    void editingFinished_data();
    void editingFinished();
    void choiceFromTheList();
    void choiceWithoutCodeReportsTheRowText();
    void combinedCodes_data();
    void combinedCodes();
    void emptyLookUps();
};

// No record is loaded here, so there is nothing to check the code against. Being taken and being a
// known item are separate: "X" gets the accepted colour, yet isInValid() holds and the id is -1.
void TestPickerSelection::beforeAnyLoadEveryCodeIsTaken()
{
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    edit->setItem(QStringLiteral("X"));
    QCOMPARE(edit->getItemCode(), QStringLiteral("X"));
    QCOMPARE(edit->getLineEdit()->text(), QStringLiteral("X"));
    QCOMPARE(edit->getLineEdit()->colorKey(), kAccepted);
    QCOMPARE(edit->getLineEdit()->labelColor(), kAccepted);
    QCOMPARE(edit->getLineEdit()->toolTip(), QStringLiteral("X"));
    QVERIFY(edit->isInValid());
    QCOMPARE(edit->getItemId(), -1LL);
    QCOMPARE(host.events().size(), 0);
}

// "selected" is the code and the text expected afterwards. "100" sits inside both 1001 and 1002,
// so it is kept, but it has no id. "2001" sits in neither and survives only when errors are
// ignored.
void TestPickerSelection::setItem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ignoreError");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("color");
    QTest::addColumn<qlonglong>("id");

    QTest::newRow("candidate") << "1002" << false << "1002" << kAccepted << qlonglong(11);
    // The list accepts what a candidate contains, so a part of a code is taken too; but it is
    // no item, so it is not shown as chosen.
    QTest::newRow("part of a candidate") << "100" << false << "100" << kDefault << qlonglong(-1);
    QTest::newRow("unknown") << "2001" << false << "" << kDefault << qlonglong(-1);
    QTest::newRow("unknown, ignore error")
        << "2001" << true << "2001" << kAccepted << qlonglong(-1);
    QTest::newRow("empty") << "" << false << "" << kDefault << qlonglong(-1);
}

// Each row starts from 1001 being selected. A refused code therefore shows that the old selection
// is emptied and not kept, while the tool tip still reads 1001.
void TestPickerSelection::setItem()
{
    QFETCH(QString, code);
    QFETCH(bool, ignoreError);
    QFETCH(QString, selected);
    QFETCH(QString, color);
    QFETCH(qlonglong, id);

    Loaded loaded;
    OpenEdit& edit = *loaded.edit;
    edit.setItem(QStringLiteral("1001"));
    edit.setIgnoreError(ignoreError);
    QCOMPARE(edit.isIgnoreError(), ignoreError);
    edit.setItem(code);
    QCOMPARE(edit.getItemCode(), selected);
    QCOMPARE(edit.getLineEdit()->text(), selected);
    QCOMPARE(edit.getLineEdit()->colorKey(), color);
    QCOMPARE(edit.getLineEdit()->labelColor(), color);
    QCOMPARE(edit.getItemId(), id);
    QCOMPARE(edit.isInValid(), id == -1);
    // The name needs a real item, not just an accepted code: "1002" has id 11 and gives "1002",
    // while "100" is selected but gives an empty name.
    QCOMPARE(edit.getItemName(), id == -1 ? QString() : selected);
    QCOMPARE(edit.getLineEdit()->geometry(), edit.rect());
    // Setting a code does not narrow the list: both candidates remain, even after a fragment or a
    // refused code.
    QCOMPARE(candidates(edit), (QStringList{"1001", "1002"}));
    // The tool tip follows accepted codes and stays when a code is refused.
    QCOMPARE(edit.getLineEdit()->toolTip(), selected.isEmpty() ? QStringLiteral("1001") : selected);
    // Setting a code from the program tells the host nothing, even when the code is refused. A
    // refusal after typing does report, see editingFinished().
    QCOMPARE(loaded.host.events().size(), 0);
}

void TestPickerSelection::setItemIdAndClearItem()
{
    CenterGuard center({field(10, 5, "A"), field(12, 5, "B")});
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.updateData();
    edit.setItemId(10);
    QCOMPARE(edit.getItemCode(), QStringLiteral("A"));

    {
        // While this guard lives, a load finds A and C. B (id 12) is chosen from the earlier load
        // and is missing from this one, so the reload ends on A, the code of the id 10 set before.
        CenterGuard more({field(10, 5, "A"), field(11, 5, "C")});
        edit.setItem(QStringLiteral("B"));
        edit.updateData();
        QCOMPARE(edit.getItemCode(), QStringLiteral("A"));
    }

    edit.setAccountFilter(4, false);
    edit.clearItem();
    QCOMPARE(edit.getItemCode(), QString());
    QCOMPARE(edit.getLineEdit()->text(), QString());
    QCOMPARE(edit.getLineEdit()->labels(), QStringList());
    // Unlike the reload above, one that follows clearItem() brings no selection back.
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QString());

    // No record has id 99, so the selection stays empty.
    edit.setItemId(99);
    QCOMPARE(edit.getItemCode(), QString());
}

void TestPickerSelection::editingFinished_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignoreError");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("color");

    QTest::newRow("candidate") << "1001" << false << true << kAccepted;
    // Kept, but a fragment is no chosen item: the colour of text being edited.
    QTest::newRow("fragment contained in candidates") << "100" << false << true << kDefault;
    QTest::newRow("unknown") << "Z" << false << false << kDefault;
    QTest::newRow("unknown, ignore error") << "Z" << true << true << kAccepted;
    QTest::newRow("empty") << "" << false << false << kDefault;
    QTest::newRow("a letter no candidate holds") << "a" << false << false << kDefault;
}

// The text is put into the line edit and the event is delivered by hand, with 1002 selected
// beforehand. handleEvent() returns true for accepted and refused text alike.
void TestPickerSelection::editingFinished()
{
    QFETCH(QString, text);
    QFETCH(bool, ignoreError);
    QFETCH(bool, accepted);
    QFETCH(QString, color);

    Loaded loaded;
    OpenEdit& edit = *loaded.edit;
    edit.setItem(QStringLiteral("1002"));
    edit.setIgnoreError(ignoreError);
    edit.getLineEdit()->setText(text);
    // Only the address counts: a refusal must hand the same pointer on to the host.
    int token = 0;
    QVERIFY(edit.handleEvent(WQ::Event::EditingFinished, 7, 0, text, &token));

    const QString selected = accepted ? text : QString();
    QCOMPARE(edit.getItemCode(), selected);
    QCOMPARE(edit.getLineEdit()->text(), selected);
    QCOMPARE(edit.getLineEdit()->colorKey(), color);
    QCOMPARE(edit.getLineEdit()->labelColor(), color);
    QCOMPARE(edit.getLineEdit()->geometry(), edit.rect());
    if (accepted) {
        QCOMPARE(loaded.host.events().size(), 0);
        if (!text.isEmpty())
            QCOMPARE(edit.getLineEdit()->toolTip(), text);
    } else {
        // The host learns of a refusal through one DataItemChanged. It carries the picker's id 7
        // and the refused text, although the picker itself is already empty.
        QCOMPARE(loaded.host.events().size(), 1);
        const RecordedEvent refused = loaded.host.events().first();
        QCOMPARE(refused.id, zuvaluation::Event::DataItemChanged);
        QCOMPARE(refused.p1, 7);
        QCOMPARE(refused.p2, 1);
        QCOMPARE(refused.text, text);
        QCOMPARE(refused.data, static_cast<void*>(&token));
    }
}

void TestPickerSelection::choiceFromTheList()
{
    Loaded loaded;
    OpenEdit& edit = *loaded.edit;
    // Emitting the operator's own signal also tests its connection to the picker; the second
    // choice below calls the slot directly.
    auto* op = edit.findChild<zuvaluation::CSmartKeyboardOperator*>();
    QVERIFY(op);
    QSignalSpy market(&edit, &CDataItemLineEdit::sigOnMarketCodeSelect);

    // The chosen code is taken as it comes, without asking the list again.
    Q_EMIT op->sigChangeText(QStringLiteral("9999  (9999)"), QStringLiteral("9999"));
    QCOMPARE(edit.getItemCode(), QStringLiteral("9999"));
    QCOMPARE(edit.getLineEdit()->text(), QStringLiteral("9999"));
    QCOMPARE(edit.getLineEdit()->colorKey(), kAccepted);
    QCOMPARE(loaded.host.events().size(), 1);
    const RecordedEvent chosen = loaded.host.events().first();
    QCOMPARE(chosen.id, zuvaluation::Event::DataItemChanged);
    QCOMPARE(chosen.p1, 7);
    QCOMPARE(chosen.p2, 1);
    QCOMPARE(chosen.text, QStringLiteral("9999"));
    QCOMPARE(chosen.data, nullptr);
    QCOMPARE(market.count(), 0);
    // Without a pending text the tool tip stays as it was.
    QCOMPARE(edit.getLineEdit()->toolTip(), QString());

    // The tool tip comes from this pending text and not from the choice: 1002 is chosen, with id
    // 11, but the tip reads 1001.
    edit.setSetData(QStringLiteral("1001"));
    edit.slotChangeText(QStringLiteral("1002  (1002)"), QStringLiteral("1002"));
    QCOMPARE(edit.getItemId(), 11LL);
    QCOMPARE(edit.getLineEdit()->toolTip(), QStringLiteral("1001"));
}

void TestPickerSelection::choiceWithoutCodeReportsTheRowText()
{
    Loaded loaded;
    OpenEdit& edit = *loaded.edit;
    // Starts at -1 so that a signal that never came differs from one that came before any event.
    int eventsWhenSignalled = -1;
    QStringList reported;
    connect(&edit, &CDataItemLineEdit::sigOnMarketCodeSelect, this, [&](const QString& text) {
        eventsWhenSignalled = loaded.host.count(zuvaluation::Event::DataItemChanged);
        reported.append(text);
    });

    edit.slotChangeText(QStringLiteral("AB12"), QString());
    QCOMPARE(reported, QStringList{"AB12"});
    QCOMPARE(eventsWhenSignalled, 1); // after the event
    QCOMPARE(loaded.host.events().first().text, QString());
    QCOMPARE(edit.getItemCode(), QString());

    // The row text now holds a Chinese character. The host still gets its second event, but the
    // signal is not emitted again.
    edit.slotChangeText(QStringLiteral("沪A1"), QString());
    QCOMPARE(reported.size(), 1);
    QCOMPARE(loaded.host.count(zuvaluation::Event::DataItemChanged), 2);
}

void TestPickerSelection::combinedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("code") << "1001" << QStringList{"1001"};
    QTest::newRow("unknown code") << "600000" << QStringList{"600000"};
    QTest::newRow("Chinese") << "浦发1001" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

// With combining on, setItem() first reports the code and then checks it as usual: "600000" is
// reported once, yet refused, so the selection ends empty.
void TestPickerSelection::combinedCodes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, reported);

    Loaded loaded;
    OpenEdit& edit = *loaded.edit;
    QSignalSpy market(&edit, &CDataItemLineEdit::sigOnMarketCodeSelect);
    edit.setCombine(true, false);
    edit.setItem(code);
    QStringList got;
    for (const QList<QVariant>& args : market)
        got.append(args.first().toString());
    QCOMPARE(got, reported);
    // Nothing resolves the code, so it is then treated like any other.
    QCOMPARE(edit.getItemCode(), code == "1001" ? code : QString());

    // With combining off again, a valid code adds no report, so the count stays where it was.
    edit.setCombine(false, false);
    edit.setItem(QStringLiteral("1002"));
    QCOMPARE(market.count(), reported.size());
}

// Market and security look-ups give an empty string even for the selected 1001. checkCodeExist()
// matches by containment: "100" is found inside 1001, "3" is in no candidate, and an empty code is
// turned down.
void TestPickerSelection::emptyLookUps()
{
    Loaded loaded;
    OpenEdit& edit = *loaded.edit;
    edit.setItem(QStringLiteral("1001"));
    for (const QString& code : {QStringLiteral("1001"), QStringLiteral("SH"), QString()}) {
        QCOMPARE(edit.getMarketCode(code), QString());
        QCOMPARE(edit.getScyCode(code), QString());
    }
    QVERIFY(!edit.checkCodeExist(QString()));
    QVERIFY(edit.checkCodeExist(QStringLiteral("100")));
    QVERIFY(!edit.checkCodeExist(QStringLiteral("3")));
}

QTEST_MAIN(TestPickerSelection)

#include "tst_pickerselection.moc"
