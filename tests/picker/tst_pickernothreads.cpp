// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// With no thread to be had (pthread_create fails, preloaded by CTest), large loads, the first
// keystroke, a reload, a deleted picker and the exit run their work on the GUI thread: nothing
// waits for work that never started and nothing throws.

#include "PickerFixtures.h"

#include "dataitem/BackgroundWork.h"

#include <zuvaluation/Protocol.h>

#include <QTest>
#include <QThread>

#include <dlfcn.h>
#include <memory>
#include <pthread.h>

using namespace fixtures;

class TestPickerNoThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void threadsCannotStart();
    void largeLoadsAndTypingWithoutWorkers();
};

void TestPickerNoThreads::initTestCase()
{
    // From here on (Qt Test's watchdog is running already) no thread can be made.
    const auto fail = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "zuv_fail_threads"));
    QVERIFY2(fail, "the failing pthread_create is not preloaded");
    fail(1);
}

void TestPickerNoThreads::threadsCannotStart()
{
    pthread_t thread;
    QCOMPARE(pthread_create(
                 &thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr),
             EAGAIN);
    const std::unique_ptr<QThread> qthread(QThread::create([] {}));
    qthread->start();
    QVERIFY(!qthread->isRunning());
    QVERIFY(!qthread->isFinished());
}

void TestPickerNoThreads::largeLoadsAndTypingWithoutWorkers()
{
    constexpr int kRecords = 100000;
    std::vector<IDataPtr> records;
    for (int i = kRecords; i-- > 0;)
        records.push_back(field(i, i % 50, ("T" + std::to_string(i) + "_ZQDM").c_str()));
    CenterGuard center(records);
    QWidget window;
    auto* edit = new zuvaluation::CDataItemLineEdit(1, zuvaluation::DataType::ClearTableField, "",
                                                    &window, QString());
    edit->updateData();
    QCOMPARE(candidates(*edit).size(), kRecords);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WQ::CLineEdit* line = edit->getLineEdit();
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClicks(line, QStringLiteral("t9999"));
    edit->setItem(QStringLiteral("T99999_ZQDM"));
    QCOMPARE(edit->getItemId(), 99999LL);
    // Reloads, each leaving the last load to be freed, more often than there are workers.
    for (int r = 0; r < 8; ++r)
        edit->updateData();
    QCOMPARE(candidates(*edit).size(), kRecords);
    delete edit;
    zuvaluation::waitForBackgroundWork();
}

QTEST_MAIN(TestPickerNoThreads)
#include "tst_pickernothreads.moc"
