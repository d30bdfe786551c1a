// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The host's records in the picker's hands: loads large enough that the picker's own copies go
// back to the heap on worker threads, while every record the picker lets go of, as the last
// holder, is destroyed on the GUI thread, where the host's destructors expect to run.

#include "PickerFixtures.h"

#include "dataitem/BackgroundWork.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>

using namespace fixtures;
using zuvaluation::CDataItemLineEdit;

namespace {

std::atomic<int> g_destroyed{0};
std::atomic<int> g_destroyedElsewhere{0}; // off the GUI thread

/// A host's clearing table record whose destructor notes the thread it runs on.
class NotingTable : public hhservice::CClearTableConfig
{
public:
    using hhservice::CClearTableConfig::CClearTableConfig;
    ~NotingTable() override
    {
        ++g_destroyed;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++g_destroyedElsewhere;
    }
};

// More than the picker hands to worker threads.
constexpr int kRecords = 2 * static_cast<int>(zuvaluation::kBackgroundMinimum);

std::vector<IDataPtr> notingTables(int count, int firstId)
{
    std::vector<IDataPtr> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string text = "QS_" + std::to_string(firstId + i) + " 表" + std::to_string(i);
        records.push_back(boost::make_shared<NotingTable>(firstId + i, text));
    }
    return records;
}

} // namespace

class TestPickerRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacedRecordsDieOnTheGuiThread_data();
    void replacedRecordsDieOnTheGuiThread();
};

void TestPickerRecords::replacedRecordsDieOnTheGuiThread_data()
{
    QTest::addColumn<QString>("how"); // how the picker comes by the records and lets them go
    QTest::newRow("a reload from the center") << "reload";
    QTest::newRow("records handed in again") << "hand in";
    QTest::newRow("custom texts instead") << "custom";
    QTest::newRow("cleared") << "clear";
    QTest::newRow("another data type") << "type";
    QTest::newRow("the picker destroyed") << "destroy";
}

void TestPickerRecords::replacedRecordsDieOnTheGuiThread()
{
    QFETCH(QString, how);
    auto edit = std::make_unique<CDataItemLineEdit>(7, zuvaluation::DataType::ClearTable, "",
                                                    nullptr, QString());
    {
        // The picker becomes the records' last holder: the center and this test let go.
        std::vector<IDataPtr> records = notingTables(kRecords, 1);
        if (how == "hand in") {
            QVERIFY(handIn(*edit, records));
        } else {
            CenterGuard center(records);
            edit->updateData();
        }
        QCOMPARE(edit->getAllItemDatas().size(), size_t(kRecords));
    }
    zuvaluation::waitForBackgroundWork();
    g_destroyed = 0;
    g_destroyedElsewhere = 0;

    CenterGuard other({table(1, "QS_A 其他表")});
    if (how == "reload")
        edit->updateData();
    else if (how == "hand in")
        QVERIFY(handIn(*edit, {table(1, "QS_A 其他表")}));
    else if (how == "custom")
        edit->setCustomDatas({QStringLiteral("甲"), QStringLiteral("乙")});
    else if (how == "clear")
        edit->clearDatas();
    else if (how == "type")
        edit->setDataType(zuvaluation::DataType::ClearTableField, true);
    else
        edit.reset();
    // Whatever the picker gave to its workers has ended.
    zuvaluation::waitForBackgroundWork();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(g_destroyed.load(), kRecords);
    QCOMPARE(g_destroyedElsewhere.load(), 0);
}

QTEST_MAIN(TestPickerRecords)
#include "tst_pickerrecords.moc"
