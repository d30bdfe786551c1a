// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Loading: where the records of each data type come from, how they become candidates, and what
// every load does afterwards (the report, the carried code, preset id, pending text, single
// candidate).

#include "PickerFixtures.h"

#include "RecordingPanel.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <iterator>
#include <string>

using namespace fixtures;
using zuvaluation::CDataItemLineEdit;

namespace {

// True for every type other than the three listed, so an unknown number such as 4000 counts as
// served by the host too. loadRules relies on this to choose between filling the center and
// handing the records in.
bool servedByHost(int dataType)
{
    return dataType != zuvaluation::DataType::ClearTable
           && dataType != zuvaluation::DataType::ClearTableField
           && dataType != zuvaluation::DataType::ClearDesTable;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// Each test builds its own center, host and picker, so no state passes from one row to the next.
class TestPickerLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadRules_data();
    void loadRules();
    void loadFromCenter_data();
    void loadFromCenter();
    void namesOfConfigurations();
    void singleCandidateStaysSelected();
    void hostServedReloadClearsTheCodeUnlessGivenAgain();
    void customTexts();
    void directHandOverAddsToTheMaps();
    void largeLoadsKeepTheLastRecordOfEachCode_data();
    void largeLoadsKeepTheLastRecordOfEachCode();
    void reloadSeesEveryChange_data();
    void reloadSeesEveryChange();
    void itemData_data();
    void itemData();
    void clearDatas();
    void missingManagerIsAnEmptyLoad();
    void setDataTypeReloadsOnRequest();
};

void TestPickerLoading::loadRules_data()
{
    // Column types must match the QFETCH types in loadRules exactly, hence the int(...) and
    // qlonglong(...) casts in the rows.
    QTest::addColumn<int>("dataType");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QString>("shownBefore"); // setItem before the load
    QTest::addColumn<qlonglong>("presetId");  // setItemId before the load; -2 for none
    QTest::addColumn<QString>("pending");     // setSetData before the load
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("reported"); // text of the load's DataItemChanged event
    QTest::addColumn<QString>("selected");
    QTest::addColumn<qlonglong>("selectedId");

    // The identifiers 1, 2 and 3 belong to A, B and C, so the expected identifier of a row shows
    // which record was selected.
    const Records ab = {{field(1, 5, "A"), field(2, 5, "B"), field(3, 5, "C")}};
    const Records one = {{field(1, 5, "A")}};
    // -2 and not -1, because -1 is what getItemId() returns when nothing is selected.
    const qlonglong none = -2;

    // The code b comes with identifier 1 and again with 3. One candidate b remains, and the shown
    // b must end with identifier 3.
    QTest::newRow("duplicates: last record wins, code order")
        << int(zuvaluation::DataType::ClearTableField)
        << Records{{field(1, 5, "b"), field(2, 5, "a"), field(3, 5, "b")}} << "b" << none << ""
        << QStringList{"a", "b"} << "b"
        << "b" << qlonglong(3);
    // Codes that share long prefixes or end early, and units above the ASCII range, one of
    // them half of a surrogate pair: UTF-16 code unit order, as QMap keeps it.
    QTest::newRow("code order of long, short and wide codes")
        << int(zuvaluation::DataType::ClearTableField)
        << Records{{field(1, 5, "T0123_ZQDM"), field(2, 5, "T01"), field(3, 5, "T0123_A"),
                    field(4, 5, "\xEF\xBF\xBF"), field(5, 5, "T0"), field(6, 5, "ABC"),
                    field(7, 5, "\xF0\x90\x90\x80"), field(8, 5, "A"), field(9, 5, "\xC3\xA9"),
                    field(10, 5, "AB"), field(11, 5, "T0123")}}
        << "" << none << ""
        << QStringList{"A",
                       "AB",
                       "ABC",
                       "T0",
                       "T01",
                       "T0123",
                       "T0123_A",
                       "T0123_ZQDM",
                       QString::fromUtf8("\xC3\xA9"),
                       QString::fromUtf8("\xF0\x90\x90\x80"),
                       QString::fromUtf8("\xEF\xBF\xBF")}
        << ""
        << "" << qlonglong(-1);
    // B was set before any load, when there was nothing to check it against. The load finds it,
    // reports it and gives it identifier 2.
    QTest::newRow("shown code is checked again and reported")
        << int(zuvaluation::DataType::ClearTableField) << ab << "B" << none << ""
        << QStringList{"A", "B", "C"} << "B"
        << "B" << qlonglong(2);
    // Z is not among A, B and C, so it is dropped before the report: the event already carries an
    // empty text.
    QTest::newRow("shown code that is gone is cleared")
        << int(zuvaluation::DataType::ClearTableField) << ab << "Z" << none << ""
        << QStringList{"A", "B", "C"} << ""
        << "" << qlonglong(-1);
    // The event text is empty although B ends up selected. A host that reads the code from the
    // load event does not learn of a selection made by a preset identifier.
    QTest::newRow("preset id selects after the report")
        << int(zuvaluation::DataType::ClearTableField) << ab << "" << qlonglong(2) << ""
        << QStringList{"A", "B", "C"} << ""
        << "B" << qlonglong(2);
    // A is a loaded code and is reported as such. Then identifier 99 matches no record and the
    // selection is emptied, so the event text and the final code differ.
    QTest::newRow("preset id of nothing clears")
        << int(zuvaluation::DataType::ClearTableField) << ab << "A" << qlonglong(99) << ""
        << QStringList{"A", "B", "C"} << "A"
        << "" << qlonglong(-1);
    // Identifier 2 would give B and the text gives C. The final C with identifier 3 shows that the
    // text decides.
    QTest::newRow("pending text wins over preset id")
        << int(zuvaluation::DataType::ClearTableField) << ab << "" << qlonglong(2) << "C"
        << QStringList{"A", "B", "C"} << ""
        << "C" << qlonglong(3);
    // A pending text that fails to match does not leave the old code alone: A is reported first
    // and then cleared.
    QTest::newRow("pending text no candidate contains")
        << int(zuvaluation::DataType::ClearTableField) << ab << "A" << none << "X"
        << QStringList{"A", "B", "C"} << "A"
        << "" << qlonglong(-1);
    // Q matches nothing and would clear the selection, as X does in the row above, but a lone
    // candidate is selected regardless.
    QTest::newRow("single candidate wins over pending text")
        << int(zuvaluation::DataType::ClearTableField) << one << "" << none << "Q"
        << QStringList{"A"} << ""
        << "A" << qlonglong(1);
    QTest::newRow("single candidate wins over preset id")
        << int(zuvaluation::DataType::ClearTableField) << one << "" << qlonglong(9) << ""
        << QStringList{"A"} << ""
        << "A" << qlonglong(1);
    // With no candidates at all the shown A is refused, so an empty load must not be taken for
    // "not loaded yet", when any code is accepted.
    QTest::newRow("empty load refuses the shown code")
        << int(zuvaluation::DataType::ClearTableField) << Records{} << "A" << none << ""
        << QStringList{} << ""
        << "" << qlonglong(-1);
    // The records arrive in the order QS02, QS01 and must be listed in code order. The pending
    // QS01 is set after the host's empty load and selects identifier 6.
    QTest::newRow("configurations from the host")
        << int(zuvaluation::DataType::ClearConfig)
        << Records{{config(7, "QS02", "深市"), config(6, "QS01", "沪市")}} << "" << none << "QS01"
        << QStringList{"QS01", "QS02"} << ""
        << "QS01" << qlonglong(6);
    // The record yields no candidate but still counts in getAllItemDatas(), which loadRules
    // compares with the number of records handed in.
    QTest::newRow("sub-configurations: none without the owner filter")
        << int(zuvaluation::DataType::ClearSubConfig) << Records{{subConfig(1, 7, "S1", "日间")}}
        << "" << none << "" << QStringList{} << ""
        << "" << qlonglong(-1);
    QTest::newRow("other data type: records give no candidates")
        << 4000 << Records{{config(7, "QS02", "深市")}} << "" << none << "" << QStringList{} << ""
        << "" << qlonglong(-1);
    // Three entries go in and one candidate comes out. Being the only one, QS01 is selected
    // without any preset, while getAllItemDatas() still has all three entries.
    QTest::newRow("records of another class and empty pointers are skipped")
        << int(zuvaluation::DataType::ClearConfig)
        << Records{{field(2, 5, "F"), config(3, "QS01", "沪市"), IDataPtr()}} << "" << none << ""
        << QStringList{"QS01"} << ""
        << "QS01" << qlonglong(3);
}

// Sets up what the picker holds before a load, performs one load by the route the data type needs,
// then checks the candidates, the single event and the final selection.
void TestPickerLoading::loadRules()
{
    QFETCH(int, dataType);
    QFETCH(Records, records);
    QFETCH(QString, shownBefore);
    QFETCH(qlonglong, presetId);
    QFETCH(QString, pending);
    QFETCH(QStringList, candidates);
    QFETCH(QString, reported);
    QFETCH(QString, selected);
    QFETCH(qlonglong, selectedId);

    // For types served by the host the center stays empty, so their candidates can come from the
    // hand-in alone.
    CenterGuard center(servedByHost(dataType) ? std::vector<IDataPtr>() : records.list);
    RecordingPanel host;
    auto* edit = new CDataItemLineEdit(7, dataType, "", &host, QString());
    // The identifier is given before the code. The row with A and identifier 99 needs the preset
    // to survive the setItem() that follows, otherwise A would stay selected.
    if (presetId != -2)
        edit->setItemId(presetId);
    if (!shownBefore.isEmpty())
        edit->setItem(shownBefore);
    if (servedByHost(dataType)) {
        // The host's empty load comes first; what shall be selected is given before the
        // records arrive.
        edit->updateData();
        // A load uses up the pending text. Set before updateData(), it would be spent on the empty
        // load and be gone when the records arrive.
        edit->setSetData(pending);
        // Drops the event of the empty load, so that the count of one below refers to the hand-in.
        host.clear();
        QVERIFY(handIn(*edit, records.list));
    } else {
        edit->setSetData(pending);
        edit->updateData();
    }

    QCOMPARE(fixtures::candidates(*edit), candidates);
    const QVector<RecordedEvent> loads = host.eventsWithId(zuvaluation::Event::DataItemChanged);
    // Exactly one event per load. Its p2 of 0 marks a load, where a choice by the user carries 1.
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads.first().p1, 7);
    QCOMPARE(loads.first().p2, 0);
    // The text is the code held at the moment of the report, before a preset identifier, pending
    // text or single candidate is applied.
    QCOMPARE(loads.first().text, reported);
    QCOMPARE(loads.first().data, nullptr);
    // The selection made after the report sends no event of its own.
    QCOMPARE(host.events().size(), 1);
    QCOMPARE(edit->getItemCode(), selected);
    QCOMPARE(edit->getLineEdit()->text(), selected);
    QCOMPARE(edit->getItemId(), selectedId);
    // Counts the records as delivered, before duplicates, foreign classes and empty pointers are
    // left out: the first row has three records but two candidates.
    QCOMPARE(edit->getAllItemDatas().size(), records.list.size());
}

void TestPickerLoading::loadFromCenter_data()
{
    // The key narrows des-tables alone in these rows; tables and fields are loaded with an empty
    // one.
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("candidates");

    QTest::newRow("tables") << int(zuvaluation::DataType::ClearTable) << ""
                            << QStringList{"T1", "T2"};
    QTest::newRow("fields") << int(zuvaluation::DataType::ClearTableField) << ""
                            << QStringList{"F1", "F2", "F3"};
    QTest::newRow("des-tables, no key")
        << int(zuvaluation::DataType::ClearDesTable) << "" << QStringList{"D1", "D2", "D3"};
    // A key of 0 means no filter, the same as an empty key, rather than a search for records with
    // the value 0.
    QTest::newRow("des-tables, key 0")
        << int(zuvaluation::DataType::ClearDesTable) << "0" << QStringList{"D1", "D2", "D3"};
    // D3 and D1 were built with 12 and stay; D2 was built with 11 and goes.
    QTest::newRow("des-tables, key 12")
        << int(zuvaluation::DataType::ClearDesTable) << "12" << QStringList{"D1", "D3"};
    // A valid number that matches nobody gives an empty list. It must not fall back to the
    // unfiltered one.
    QTest::newRow("des-tables, key of nobody")
        << int(zuvaluation::DataType::ClearDesTable) << "13" << QStringList{};
    // Text that is not a number filters nothing, so all three des-tables remain.
    QTest::newRow("des-tables, key not a number")
        << int(zuvaluation::DataType::ClearDesTable) << "x" << QStringList{"D1", "D2", "D3"};
    QTest::newRow("configurations come from the host")
        << int(zuvaluation::DataType::ClearConfig) << "" << QStringList{};
}

void TestPickerLoading::loadFromCenter()
{
    QFETCH(int, dataType);
    QFETCH(QString, key);
    QFETCH(QStringList, candidates);

    // The center holds three classes of records at once and out of code order, so a load has to
    // pick its own class and sort it.
    CenterGuard center({table(1, "T2"), table(2, "T1"), field(3, 1, "F1"), field(4, 2, "F3"),
                        field(5, 1, "F2"), desTable(6, 12, "D3"), desTable(7, 11, "D2"),
                        desTable(8, 12, "D1")});
    RecordingPanel host;
    // The constructor gets 11 and setKey() then replaces it. Were 11 still filtering, the
    // des-table rows would show D2 alone, which no row expects.
    auto* edit = new CDataItemLineEdit(7, dataType, "", &host, QStringLiteral("11"));
    edit->setKey(key);
    edit->updateData();
    QCOMPARE(fixtures::candidates(*edit), candidates);
    // The event is sent once even when the load finds nothing, as for configurations or key 13.
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 1);
}

// The picker has no host here: a hand-in and a selection must work with a null panel.
void TestPickerLoading::namesOfConfigurations()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearConfig, "", nullptr, QString());
    // Two records, so that neither is selected by the single-candidate rule and setItem() has to
    // do it.
    QVERIFY(handIn(edit, {config(6, "QS01", "沪市股票清算"), config(7, "QS02", "深市股票清算")}));
    edit.setItem(QStringLiteral("QS02"));
    QCOMPARE(edit.getItemName(), QStringLiteral("深市股票清算"));
    QCOMPARE(edit.getItemId(), 7LL);
    QVERIFY(!edit.isInValid());
    // The name is offered for matching too: the list knows the code by its name.
    QVERIFY(edit.checkCodeExist(QStringLiteral("深市")));
}

void TestPickerLoading::singleCandidateStaysSelected()
{
    CenterGuard center({field(4, 1, "ONLY")});
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QStringLiteral("ONLY"));
    edit.setItem(QStringLiteral("ONLY"));
    // OTHER matches nothing. This load must ignore it and also use it up, or it would clear the
    // code at the next load with two candidates.
    edit.setSetData(QStringLiteral("OTHER"));
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QStringLiteral("ONLY"));

    // Once a single candidate was selected its identifier is preset for later loads.
    CenterGuard more({field(4, 1, "ONLY"), field(5, 1, "SECOND")});
    // Now two candidates are loaded, so the single-candidate rule no longer applies and identifier
    // 4 has to bring ONLY back.
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QStringLiteral("ONLY"));
    // clearItem() must forget the preset identifier along with the code. Otherwise the next load
    // would select ONLY again through identifier 4.
    edit.clearItem();
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QString());
}

void TestPickerLoading::hostServedReloadClearsTheCodeUnlessGivenAgain()
{
    // Two records again, because a single one would be selected by itself and hide whether the
    // code was kept.
    const std::vector<IDataPtr> records = {config(6, "QS01", "沪市"), config(7, "QS02", "深市")};
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearConfig, "", nullptr, QString());
    QVERIFY(handIn(edit, records));
    edit.setItem(QStringLiteral("QS02"));

    // For this type updateData() is an empty load, which refuses QS02. The records that follow
    // cannot restore a code that is already gone.
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QString());
    QVERIFY(handIn(edit, records));
    QCOMPARE(edit.getItemCode(), QString());

    // Given again between the empty load and the records, the code survives.
    edit.updateData();
    edit.setSetData(QStringLiteral("QS02"));
    QVERIFY(handIn(edit, records));
    QCOMPARE(edit.getItemCode(), QStringLiteral("QS02"));

    // A preset identifier outlives the empty load by itself.
    edit.setItemId(6);
    // With records loaded, setItemId() selects at once; it also stays preset for the loads after
    // that.
    QCOMPARE(edit.getItemCode(), QStringLiteral("QS01"));
    edit.updateData();
    QCOMPARE(edit.getItemCode(), QString());
    QVERIFY(handIn(edit, records));
    QCOMPARE(edit.getItemCode(), QStringLiteral("QS01"));
}

void TestPickerLoading::customTexts()
{
    RecordingPanel host;
    auto* edit = new CDataItemLineEdit(7, 4000, "", &host, QString());
    // The candidates are sorted, but a text's identifier is its position in the list given here: B
    // has 0 and A has 1.
    edit->setCustomDatas({"B", "A"});
    QCOMPARE(fixtures::candidates(*edit), (QStringList{"A", "B"}));
    edit->setItem(QStringLiteral("B"));
    QCOMPARE(edit->getItemId(), 0LL);
    QCOMPARE(edit->getItemName(), QString());
    // setCustomDatas() reports like any other load, while setItem() adds no event.
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 1);
    QVERIFY(edit->getAllItemDatas().empty());

    // Both positions carry the same text and the later one wins, so A gets identifier 1.
    edit->setCustomDatas({"A", "A"});
    QCOMPARE(edit->getItemCode(), QString()); // B is gone
    edit->setItem(QStringLiteral("A"));
    QCOMPARE(edit->getItemId(), 1LL);

    // Custom texts do not select a single candidate by themselves.
    edit->clearItem();
    edit->setCustomDatas({"ONLY"});
    QCOMPARE(edit->getItemCode(), QString());
    // The pending text does apply to custom texts, so it is the way to select one during the load.
    edit->setSetData(QStringLiteral("ONLY"));
    edit->setCustomDatas({"ONLY", "TWO"});
    QCOMPARE(edit->getItemCode(), QStringLiteral("ONLY"));
}

// Successive hand-ins without an updateData() between them add up: codes of the first stay
// selectable after the second.
void TestPickerLoading::directHandOverAddsToTheMaps()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearConfig, "", nullptr, QString());
    QVERIFY(handIn(edit, {config(6, "QS01", "沪市")}));
    QVERIFY(handIn(edit, {config(7, "QS02", "深市")}));
    QCOMPARE(fixtures::candidates(edit), (QStringList{"QS01", "QS02"}));
    // The record list is not cumulative. It holds the last hand-in alone, although the candidates
    // come from both.
    QCOMPARE(edit.getAllItemDatas().size(), size_t(1));
    QCOMPARE(static_cast<long long>(edit.getAllItemDatas().front()->getId()), 7LL);
}

void TestPickerLoading::largeLoadsKeepTheLastRecordOfEachCode_data()
{
    QTest::addColumn<int>("order");
    // Shuffled records are merged whole; records nearly in code order, as a client's tables
    // come, overlap only where one slice of the load ends and the next begins.
    QTest::newRow("shuffled") << 0;
    QTest::newRow("nearly in code order") << 1;
    QTest::newRow("in code order, each code twice") << 2;
}

void TestPickerLoading::largeLoadsKeepTheLastRecordOfEachCode()
{
    // Large enough that the records are read, sorted and put in the maps side by side on
    // several threads, with repeated codes whose last record must win and records of another
    // class that must be left out, then a second load handed in on top of the first.
    QFETCH(int, order);
    // A fixed seed gives the same records in every run, so a failure can be repeated.
    QRandomGenerator random(20261224);
    // Captures the generator by reference, so the second batch continues the sequence instead of
    // repeating the codes of the first.
    const auto batch = [&random, order](long long firstId, int count) {
        std::vector<IDataPtr> records;
        for (int i = 0; i < count; ++i) {
            // 40000 records draw from 30000 numbers, so repeated codes are certain.
            const int shuffled = int(random.bounded(30000));
            // Record 100 gets a number from (100 + 0) / 2 = 50 to (100 + 63) / 2 = 81, so order is
            // disturbed only among near neighbours.
            const int nearly = (i + int(random.bounded(64))) / 2;
            // In the third order, records 100 and 101 both get number 50, so equal codes are
            // adjacent.
            const int number = order == 0 ? shuffled : order == 1 ? nearly : i / 2;
            // Codes share long prefixes and differ late, as one client's do.
            char code[64];
            // Six digits with leading zeros make code order equal to number order. The result is
            // 23 characters long and fits the buffer.
            std::snprintf(code, sizeof code, "QS_SHARED_PREFIX_%06d", number);
            // The name contains the record's own identifier, so a name taken from an earlier
            // record with the same code is noticed.
            const std::string name = "名称" + std::to_string(firstId + i);
            // Every 97th record, starting with the first, is a table. Its code may equal that of a
            // configuration, which it must neither replace nor add to.
            if (i % 97 == 0)
                records.push_back(table(firstId + i, code));
            else
                records.push_back(config(firstId + i, code, name.c_str()));
        }
        return records;
    };
    // The expected result, built one record at a time. QMap::insert overwrites the value of an
    // existing key and keys() comes in code order, which are the two rules the picker has to keep.
    QMap<QString, QString> names;
    QMap<QString, long long> ids;
    const auto reference = [&names, &ids](const std::vector<IDataPtr>& records) {
        for (const IDataPtr& r : records) {
            // The cast gives an empty pointer for the table records, which are thereby left out.
            if (const auto c = boost::dynamic_pointer_cast<hhservice::CClearConfig>(r)) {
                names.insert(QString::fromStdString(c->getCode()),
                             QString::fromStdString(c->getName()));
                ids.insert(QString::fromStdString(c->getCode()), c->getId());
            }
        }
    };

    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearConfig, "", nullptr, QString());
    const std::vector<IDataPtr> first = batch(1, 40000);
    QVERIFY(handIn(edit, first));
    reference(first);
    QCOMPARE(fixtures::candidates(edit), names.keys());
    // These identifiers start at 100000, above the 40000 of the first batch, so each one tells
    // which load it came from.
    const std::vector<IDataPtr> second = batch(100000, 20000);
    QVERIFY(handIn(edit, second));
    reference(second);
    QCOMPARE(fixtures::candidates(edit), names.keys());

    // Samples 200 codes with their identifiers and names; the comparisons of candidates above
    // cover the complete set of codes.
    for (int probe = 0; probe < 200; ++probe) {
        const auto it = std::next(names.cbegin(), int(random.bounded(names.size())));
        edit.setItem(it.key());
        QCOMPARE(edit.getItemId(), ids.value(it.key()));
        QCOMPARE(edit.getItemName(), it.value());
    }
}

void TestPickerLoading::reloadSeesEveryChange_data()
{
    // Every row is the second load of a picker that already holds F1, F2 and F3 with identifiers
    // 1, 2 and 3.
    QTest::addColumn<Records>("after");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<qlonglong>("idOfF2");

    QTest::newRow("unchanged") << Records{{field(1, 9, "F1"), field(2, 9, "F2"), field(3, 9, "F3")}}
                               << QStringList{"F1", "F2", "F3"} << qlonglong(2);
    // The number of records and their identifiers are as before. Only the text of the third tells
    // that a reload is needed.
    QTest::newRow("text changed") << Records{{field(1, 9, "F1"), field(2, 9, "F2"),
                                              field(3, 9, "F4")}}
                                  << QStringList{"F1", "F2", "F4"} << qlonglong(2);
    // The codes are as before and just the identifier behind F2 moves from 2 to 5. Comparing codes
    // alone would keep the stale 2.
    QTest::newRow("identifier changed")
        << Records{{field(1, 9, "F1"), field(5, 9, "F2"), field(3, 9, "F3")}}
        << QStringList{"F1", "F2", "F3"} << qlonglong(5);
    QTest::newRow("one more") << Records{{field(1, 9, "F1"), field(2, 9, "F2"), field(3, 9, "F3"),
                                          field(4, 9, "F0")}}
                              << QStringList{"F0", "F1", "F2", "F3"} << qlonglong(2);
    QTest::newRow("one fewer") << Records{{field(1, 9, "F1"), field(2, 9, "F2")}}
                               << QStringList{"F1", "F2"} << qlonglong(2);
    // The candidates do not change, yet F2 must now lead to identifier 7, that of its last record.
    QTest::newRow("same codes twice, last wins")
        << Records{{field(1, 9, "F1"), field(2, 9, "F2"), field(3, 9, "F3"), field(7, 9, "F2")}}
        << QStringList{"F1", "F2", "F3"} << qlonglong(7);
}

void TestPickerLoading::reloadSeesEveryChange()
{
    QFETCH(Records, after);
    QFETCH(QStringList, codes);
    QFETCH(qlonglong, idOfF2);

    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    {
        // The block ends the life of this center before the next one is set up; the picker
        // outlives it and keeps what it loaded.
        const CenterGuard center({field(1, 9, "F1"), field(2, 9, "F2"), field(3, 9, "F3")});
        edit.updateData();
    }
    QCOMPARE(fixtures::candidates(edit), (QStringList{"F1", "F2", "F3"}));
    const CenterGuard center(after.list);
    edit.updateData();
    QCOMPARE(fixtures::candidates(edit), codes);
    // Checks the list widget as well as the candidates. In the row with F4 this fails if the list
    // was not refilled.
    QVERIFY(fixtures::listOf(edit)->containsText(codes.last()));
    edit.setItem("F2");
    QCOMPARE(edit.getItemId(), idOfF2);
    // The old records are replaced, not added to: the row with one fewer ends with 2.
    QCOMPARE(edit.getAllItemDatas().size(), after.list.size());
}

void TestPickerLoading::itemData_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<qlonglong>("recordId"); // -1: an empty pointer

    QTest::newRow("field selected")
        << int(zuvaluation::DataType::ClearTableField) << "F2" << qlonglong(5);
    // getItemId() is -1 in this state, the same as the identifier of F1's record, so a search by
    // identifier would wrongly find F1.
    QTest::newRow("nothing selected")
        << int(zuvaluation::DataType::ClearTableField) << "" << qlonglong(-1);
    // T1 is a loaded code and can be selected, but a picker of tables hands out no record for it.
    QTest::newRow("tables have none")
        << int(zuvaluation::DataType::ClearTable) << "T1" << qlonglong(-1);
}

void TestPickerLoading::itemData()
{
    QFETCH(int, dataType);
    QFETCH(QString, code);
    QFETCH(qlonglong, recordId);

    // A record whose identifier is -1 must not stand in for "nothing selected".
    CenterGuard center({table(2, "T1"), table(3, "T2"), field(-1, 1, "F1"), field(5, 1, "F2")});
    CDataItemLineEdit edit(7, dataType, "", nullptr, QString());
    edit.updateData();
    edit.setItem(code);
    const IDataPtr record = edit.getItemData();
    if (recordId == -1) {
        QVERIFY(!record);
    } else {
        QVERIFY(record);
        QCOMPARE(static_cast<qlonglong>(record->getId()), recordId);
    }
}

void TestPickerLoading::clearDatas()
{
    CenterGuard center({field(1, 5, "A"), field(2, 5, "B")});
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    edit->updateData();
    edit->setItem(QStringLiteral("A"));
    // Forgets the event of the load, so that the count of 0 below covers clearDatas() alone.
    host.clear();
    // Unlike a load of nothing, this empties the candidates, the code and the records without
    // telling the host.
    edit->clearDatas();
    QCOMPARE(fixtures::candidates(*edit), QStringList());
    QCOMPARE(edit->getItemCode(), QString());
    QCOMPARE(edit->getLineEdit()->text(), QString());
    QVERIFY(edit->getAllItemDatas().empty());
    QCOMPARE(host.events().size(), 0);
    // Still loaded: a code is now refused.
    edit->setItem(QStringLiteral("A"));
    QCOMPARE(edit->getItemCode(), QString());
}

void TestPickerLoading::missingManagerIsAnEmptyLoad()
{
    CenterGuard center({}, false);
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    edit->updateData();
    QCOMPARE(fixtures::candidates(*edit), QStringList());
    // The host is told of the load even though there was nothing to load from.
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 1);
}

void TestPickerLoading::setDataTypeReloadsOnRequest()
{
    CenterGuard center({table(1, "T1"), field(2, 1, "F1"), field(3, 1, "F2")});
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    // Without the reload flag the type changes but nothing is loaded, so no event is sent.
    edit->setDataType(zuvaluation::DataType::ClearTable, false);
    QCOMPARE(edit->getDataType(), zuvaluation::DataType::ClearTable);
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 0);
    edit->setDataType(zuvaluation::DataType::ClearTableField, true);
    // The count is still 1 in total: the first switch was silent and the second loaded once,
    // taking the fields and leaving out the table.
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 1);
    QCOMPARE(fixtures::candidates(*edit), (QStringList{"F1", "F2"}));
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPickerLoading)

#include "tst_pickerloading.moc"
