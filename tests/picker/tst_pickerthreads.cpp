// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Large loads use worker threads, but every call into the host's objects (record getters and
// destructors, the configuration center) stays on the GUI thread: the stand-in records report
// each call through their hook, with the thread it came from.

#include "PickerFixtures.h"

#include "dataitem/BackgroundWork.h"

#include <zuvaluation/EFDT.h>
#include <zuvaluation/Protocol.h>

#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <random>

using namespace fixtures;

namespace {

std::atomic<Qt::HANDLE> g_guiThread{nullptr};
std::atomic<long long> g_onGui{0};
std::atomic<long long> g_offGui{0};

void countCall()
{
    if (QThread::currentThreadId() == g_guiThread.load())
        ++g_onGui;
    else
        ++g_offGui;
}

constexpr int kRecords = 300000;

/// `count` records of the data type's class, in a shuffled order so that the load sorts in
/// slices; every tenth code is given twice.
std::vector<IDataPtr> makeRecords(int dataType, int count)
{
    std::vector<IDataPtr> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string text = "T" + std::to_string(i % 9 == 0 ? i / 10 : i) + "_ZQDM";
        switch (dataType) {
        case zuvaluation::DataType::ClearConfig:
            records.push_back(config(i, text.c_str(), ("name " + text).c_str()));
            break;
        case zuvaluation::DataType::ClearTable:
            records.push_back(table(i, text.c_str()));
            break;
        case zuvaluation::DataType::ClearTableField:
            records.push_back(field(i, i % 50, text.c_str()));
            break;
        default:
            records.push_back(desTable(i, i % 50, text.c_str()));
            break;
        }
    }
    std::mt19937 random(7);
    std::shuffle(records.begin(), records.end(), random);
    return records;
}

} // namespace

class TestPickerThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void hostObjectsOnlyOnTheGuiThread_data();
    void hostObjectsOnlyOnTheGuiThread();
};

void TestPickerThreads::initTestCase()
{
    g_guiThread = QThread::currentThreadId();
    hhservice::setHostCallHook(&countCall);
}

void TestPickerThreads::cleanup()
{
    zuvaluation::waitForBackgroundWork();
}

void TestPickerThreads::hostObjectsOnlyOnTheGuiThread_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<bool>("fromCenter");
    QTest::newRow("clearing configurations handed in by the host")
        << int(zuvaluation::DataType::ClearConfig) << false;
    QTest::newRow("clearing tables from the center")
        << int(zuvaluation::DataType::ClearTable) << true;
    QTest::newRow("table fields from the center")
        << int(zuvaluation::DataType::ClearTableField) << true;
    QTest::newRow("des-tables from the center")
        << int(zuvaluation::DataType::ClearDesTable) << true;
}

void TestPickerThreads::hostObjectsOnlyOnTheGuiThread()
{
    QFETCH(int, dataType);
    QFETCH(bool, fromCenter);
    g_onGui = 0;
    g_offGui = 0;
    {
        std::vector<IDataPtr> records = makeRecords(dataType, kRecords);
        auto center = std::make_unique<CenterGuard>(fromCenter ? records : std::vector<IDataPtr>());
        QWidget window;
        auto* edit = new zuvaluation::CDataItemLineEdit(1, dataType, "", &window, QString());
        const auto load = [&] {
            edit->updateData();
            if (!fromCenter)
                QVERIFY(handIn(*edit, records));
        };
        load();
        QVERIFY(candidates(*edit).size() > kRecords / 2);
        // A reload of the same records, then of changed ones.
        load();
        records[records.size() / 2] = makeRecords(dataType, 1).front();
        if (fromCenter)
            center = std::make_unique<CenterGuard>(records);
        load();
        // Typing asks for the prepared candidates; the owner filter reads the records again.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WQ::CLineEdit* line = edit->getLineEdit();
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClicks(line, QStringLiteral("t1"));
        if (dataType == zuvaluation::DataType::ClearTableField)
            edit->setFilter(7LL, zuvaluation::FDT_OwnerId);
        // The picker and the last holders of the records go; its work ends.
        delete edit;
        center.reset();
        records.clear();
        zuvaluation::waitForBackgroundWork();
    }
    QVERIFY(g_onGui.load() > 4LL * kRecords); // the hook saw the loads' reads and the releases
    QCOMPARE(g_offGui.load(), 0LL);
}

QTEST_MAIN(TestPickerThreads)
#include "tst_pickerthreads.moc"
