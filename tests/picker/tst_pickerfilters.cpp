// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Filters: narrowing by owner, what other filter types do, the stored settings and which of
// them reload, the white list and enable-all.

#include "PickerFixtures.h"

#include "RecordingPanel.h"

#include <QSignalSpy>
#include <QTest>

using namespace fixtures;
using zuvaluation::CDataItemLineEdit;
using zuvaluation::EFDT;

namespace {

// Two fields for each of tables 5 and 6, mixed and not in code order. F5B comes before F5A, so a
// result of F5A, F5B shows that candidates are ordered by code and not by arrival.
std::vector<IDataPtr> fieldsOfTwoTables()
{
    return {field(51, 5, "F5B"), field(61, 6, "F6A"), field(52, 5, "F5A"), field(62, 6, "F6B")};
}

// The name 日间 occurs under both owners, for S8A and S7A, so finding it after narrowing says
// nothing about the other owner's record.
std::vector<IDataPtr> subConfigs()
{
    return {subConfig(71, 7, "S7B", "日终"), subConfig(81, 8, "S8A", "日间"),
            subConfig(72, 7, "S7A", "日间")};
}

// The data rows carry the filter type as a plain int; this turns it into the enum that setFilter()
// takes.
EFDT type(int value)
{
    return static_cast<EFDT>(value);
}

} // namespace

class TestPickerFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownerFilterRebuildsFromTheRecords();
    void numericFilter_data();
    void numericFilter();
    void subConfigurationsKeepTheirNames();
    void textFilterOnlyStores();
    void filterSetBeforeTheRecordsArrive();
    void clearDataSignalRefilters();
    void storedSettingsReload_data();
    void storedSettingsReload();
    void whiteList();
    void whiteListCheckEmptiesTheShownText();
    void placeholdersDoNothing();
};

// Each numeric filter starts again from all loaded records. If the second one worked on what the
// first had left, F5A and F5B, owner 6 would match nothing.
void TestPickerFilters::ownerFilterRebuildsFromTheRecords()
{
    CenterGuard center(fieldsOfTwoTables());
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.updateData();
    edit.setIgnoreError(true);

    edit.setFilter(5LL, zuvaluation::FDT_OwnerId);
    QCOMPARE(candidates(edit), (QStringList{"F5A", "F5B"}));
    edit.setItem(QStringLiteral("F6A"));
    QCOMPARE(edit.getItemId(), -1LL); // narrowed out of the id map too
    edit.setItem(QStringLiteral("F5B"));
    QCOMPARE(edit.getItemId(), 51LL);

    edit.setFilter(6LL, zuvaluation::FDT_OwnerId);
    QCOMPARE(candidates(edit), (QStringList{"F6A", "F6B"}));

    // Lifting the filter keeps the narrowed candidates until the next load.
    edit.setFilter(0LL, zuvaluation::FDT_None);
    QCOMPARE(candidates(edit), (QStringList{"F6A", "F6B"}));
    edit.updateData();
    QCOMPARE(candidates(edit), (QStringList{"F5A", "F5B", "F6A", "F6B"}));
}

// Type 3 is the owner filter. The rows show that a filter which does not apply to the data type
// leaves no candidates at all; it is not ignored.
void TestPickerFilters::numericFilter_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<QStringList>("candidates");

    QTest::newRow("fields of table 5") << int(zuvaluation::DataType::ClearTableField)
                                       << qlonglong(5) << 3 << QStringList{"F5A", "F5B"};
    // An owner of -1 is an ordinary value that matches no record. It does not mean that the filter
    // is off.
    QTest::newRow("fields of no table")
        << int(zuvaluation::DataType::ClearTableField) << qlonglong(-1) << 3 << QStringList{};
    QTest::newRow("fields of an unknown table")
        << int(zuvaluation::DataType::ClearTableField) << qlonglong(9) << 3 << QStringList{};
    QTest::newRow("sub-configurations of 7") << int(zuvaluation::DataType::ClearSubConfig)
                                             << qlonglong(7) << 3 << QStringList{"S7A", "S7B"};
    QTest::newRow("sub-configurations of 8")
        << int(zuvaluation::DataType::ClearSubConfig) << qlonglong(8) << 3 << QStringList{"S8A"};
    QTest::newRow("another filter type empties fields")
        << int(zuvaluation::DataType::ClearTableField) << qlonglong(9) << 1 << QStringList{};
    QTest::newRow("another filter type empties tables")
        << int(zuvaluation::DataType::ClearTable) << qlonglong(5) << 1 << QStringList{};
    QTest::newRow("owner filter on tables empties them")
        << int(zuvaluation::DataType::ClearTable) << qlonglong(5) << 3 << QStringList{};
    // With type 0 the value is not looked at: 5 would otherwise leave just F5A and F5B.
    QTest::newRow("type 0 keeps everything")
        << int(zuvaluation::DataType::ClearTableField) << qlonglong(5) << 0
        << QStringList{"F5A", "F5B", "F6A", "F6B"};
}

void TestPickerFilters::numericFilter()
{
    QFETCH(int, dataType);
    QFETCH(qlonglong, value);
    QFETCH(int, filterType);
    QFETCH(QStringList, candidates);

    std::vector<IDataPtr> records = fieldsOfTwoTables();
    // Tables and fields share one center, so the edit has to pick the records of its own data type
    // before any filter runs.
    records.push_back(table(5, "T5"));
    records.push_back(table(6, "T6"));
    CenterGuard center(records);
    CDataItemLineEdit edit(7, dataType, "", nullptr, QString());
    edit.updateData();
    // The center holds no sub-configurations, so that data type gets its records handed in
    // directly.
    if (dataType == zuvaluation::DataType::ClearSubConfig)
        QVERIFY(handIn(edit, subConfigs()));
    edit.setFilter(static_cast<long long>(value), type(filterType));
    // The fetched local variable hides the helper of the same name, hence the qualified call.
    QCOMPARE(fixtures::candidates(edit), candidates);
}

// Narrowing rebuilds the name and id lookups along with the codes. For owner 7 that leaves S7A and
// S7B, and 日间 is found through S7A, so checkCodeExist() accepts a name as well as a code.
void TestPickerFilters::subConfigurationsKeepTheirNames()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearSubConfig, "", nullptr, QString());
    QVERIFY(handIn(edit, subConfigs()));
    edit.setFilter(7LL, zuvaluation::FDT_OwnerId);
    edit.setItem(QStringLiteral("S7B"));
    QCOMPARE(edit.getItemName(), QStringLiteral("日终"));
    QCOMPARE(edit.getItemId(), 71LL);
    QVERIFY(edit.checkCodeExist(QStringLiteral("日间")));
}

void TestPickerFilters::textFilterOnlyStores()
{
    CenterGuard center(fieldsOfTwoTables());
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.updateData();
    // Even with the owner type and an explicit filter() call, a text value narrows nothing, and
    // all four fields stay.
    edit.setFilter(std::string("abc"), zuvaluation::FDT_OwnerId);
    edit.filter();
    QCOMPARE(candidates(edit), (QStringList{"F5A", "F5B", "F6A", "F6B"}));

    // The text filter leaves an earlier numeric value in force for the next filter().
    edit.setFilter(5LL, zuvaluation::FDT_OwnerId);
    edit.updateData();
    edit.setFilter(std::string("abc"), zuvaluation::FDT_OwnerId);
    QCOMPARE(candidates(edit), (QStringList{"F5A", "F5B"}));
    // The reload starts from all four fields and still ends with two, so the owner value 5 has
    // survived the text filter.
    edit.updateData();
    QCOMPARE(candidates(edit), (QStringList{"F5A", "F5B"}));
}

// The filter is stored while there is nothing to narrow and is applied as the records come in. Of
// the three, only S8A has owner 8.
void TestPickerFilters::filterSetBeforeTheRecordsArrive()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearSubConfig, "", nullptr, QString());
    edit.setFilter(8LL, zuvaluation::FDT_OwnerId);
    QVERIFY(handIn(edit, subConfigs()));
    QCOMPARE(candidates(edit), QStringList{"S8A"});
    // One candidate after the filter: the load selects it.
    QCOMPARE(edit.getItemCode(), QStringLiteral("S8A"));
}

void TestPickerFilters::clearDataSignalRefilters()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearSubConfig, "", nullptr, QString());
    QVERIFY(handIn(edit, subConfigs()));
    edit.setFilter(7LL, zuvaluation::FDT_OwnerId);
    // A text filter set on top must not displace owner 7, which the next records are narrowed by.
    edit.setFilter(std::string("x"), zuvaluation::FDT_OwnerId);
    // Dropping the items keeps the filter: the next records are narrowed as they arrive, and
    // the host's sigOnClearData narrows them the same way again.
    edit.clearDatas();
    QCOMPARE(candidates(edit), QStringList());
    QVERIFY(handIn(edit, subConfigs()));
    QCOMPARE(candidates(edit), (QStringList{"S7A", "S7B"}));
    // Narrowing again with the same owner must give the same two codes, so running it twice does
    // no harm.
    Q_EMIT edit.sigOnClearData();
    QCOMPARE(candidates(edit), (QStringList{"S7A", "S7B"}));
}

void TestPickerFilters::storedSettingsReload_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("update");
    QTest::addColumn<int>("loads");

    // The order must match the cases of the switch in storedSettingsReload(), because the index is
    // the setting number.
    const char* names[] = {"filter data",     "data source type",
                           "security filter", "parent dictionary filter",
                           "account filter",  "market code",
                           "combine"};
    // Seven settings with and without update give 14 rows. Setting 7 is added separately because
    // its setter has no update argument and always loads.
    for (int setting = 0; setting < 7; ++setting) {
        QTest::addRow("%s, no update", names[setting]) << setting << false << 0;
        QTest::addRow("%s, update", names[setting]) << setting << true << 1;
    }
    QTest::newRow("cash account filter always") << 7 << false << 1;
}

void TestPickerFilters::storedSettingsReload()
{
    QFETCH(int, setting);
    QFETCH(bool, update);
    QFETCH(int, loads);

    CenterGuard center(fieldsOfTwoTables());
    RecordingPanel host;
    // The edit has not loaded yet, so every load event the host counts comes from the one setter
    // called below.
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    switch (setting) {
    case 0:
        edit->setFilterData({1, 2}, update);
        break;
    case 1:
        edit->setFilterDataSourceType(3, update);
        break;
    case 2:
        edit->setSecurityFilter("600000", "SH", update);
        break;
    case 3:
        edit->setFatherDicFilter("CCY", update);
        break;
    case 4:
        edit->setAccountFilter(3, update);
        break;
    case 5:
        edit->setMarketCode(true, update);
        break;
    case 6:
        edit->setCombine(true, update);
        break;
    default:
        edit->setCashAccountFilter(3);
        break;
    }
    // A load happens exactly when the row asks for it. The candidates are looked at only after a
    // load, since without one there is nothing in the list to compare.
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), loads);
    // None of them narrows the candidates.
    if (loads)
        QCOMPARE(candidates(*edit), (QStringList{"F5A", "F5B", "F6A", "F6B"}));
}

// Enable-all and the white list exclude each other: a new edit allows everything, setting a list
// ends that, and setEnableAll() restores it and drops the list.
void TestPickerFilters::whiteList()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    QVERIFY(edit.isEnableAll());
    QMap<QString, QSet<QString>> list;
    list.insert(QStringLiteral("T5"), {QStringLiteral("F5A")});
    edit.setWhiteList(list, false);
    QVERIFY(!edit.isEnableAll());
    QCOMPARE(edit.getWhiteList(), list);
    edit.setEnableAll();
    QVERIFY(edit.isEnableAll());
    QVERIFY(edit.getWhiteList().isEmpty());
}

// The list is empty in all three calls, so it does not decide the outcome. What counts is whether
// the shown code is still a candidate and whether the check is asked for by the second argument.
void TestPickerFilters::whiteListCheckEmptiesTheShownText()
{
    CenterGuard center(fieldsOfTwoTables());
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.updateData();
    edit.setItem(QStringLiteral("F5A"));

    edit.setWhiteList({}, true);
    QCOMPARE(edit.getLineEdit()->text(), QStringLiteral("F5A"));

    // Owner 6 takes F5A out of the candidates but leaves the shown text alone; only the checked
    // call below empties it.
    edit.setFilter(6LL, zuvaluation::FDT_OwnerId);
    edit.setWhiteList({}, false);
    QCOMPARE(edit.getLineEdit()->text(), QStringLiteral("F5A"));
    edit.setWhiteList({}, true);
    QCOMPARE(edit.getLineEdit()->text(), QString());
    // Only the text is emptied. The item code stays, so text and code can differ after the check.
    QCOMPARE(edit.getItemCode(), QStringLiteral("F5A"));
}

void TestPickerFilters::placeholdersDoNothing()
{
    CenterGuard center(fieldsOfTwoTables());
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    edit->updateData();
    edit->setItem(QStringLiteral("F5A"));
    // Drops the events of the load and the selection, so that the count of 0 below speaks for the
    // two placeholder calls alone.
    host.clear();
    // The placeholders are deprecated, and still must do nothing for the hosts that call them.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    edit->filterCode();
    edit->updateCacheDate();
    QT_WARNING_POP
    QCOMPARE(host.events().size(), 0);
    QCOMPARE(candidates(*edit), (QStringList{"F5A", "F5B", "F6A", "F6B"}));
    QCOMPARE(edit->getItemCode(), QStringLiteral("F5A"));
}

QTEST_MAIN(TestPickerFilters)

#include "tst_pickerfilters.moc"
