// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "dataitem/BackgroundWork.h"

#include <QtTest>

#include <atomic>
#include <vector>

using zuvaluation::CBackgroundTask;
using zuvaluation::runInBackground;

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tasks handed in faster than the workers take them: the caller runs the oldest unstarted
    // ones while the workers claim others at the same moment. Each task runs once, none is
    // lost, and the queue never looks for an unstarted task that a worker has just taken.
    void everyTaskRunsOnceWhileWorkersClaimOthers_data()
    {
        QTest::addColumn<int>("work");
        QTest::newRow("empty tasks") << 0;
        QTest::newRow("short tasks") << 200;
    }

    void everyTaskRunsOnceWhileWorkersClaimOthers()
    {
        QFETCH(int, work);
        constexpr int kTasks = 20000;
        std::vector<std::atomic<int>> runs(kTasks);
        std::vector<CBackgroundTask> tasks;
        tasks.reserve(kTasks);
        for (int i = 0; i < kTasks; ++i) {
            tasks.push_back(runInBackground([&runs, i, work] {
                volatile int spin = 0;
                for (int k = 0; k < work; ++k)
                    spin = spin + k;
                runs[static_cast<size_t>(i)].fetch_add(1);
            }));
        }
        for (CBackgroundTask& task : tasks)
            task.wait();
        zuvaluation::waitForBackgroundWork();
        for (int i = 0; i < kTasks; ++i)
            QVERIFY2(runs[static_cast<size_t>(i)].load() == 1, qPrintable(QString::number(i)));
    }
};

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
