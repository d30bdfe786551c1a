// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "BackgroundWork.h"

#include <QGlobalStatic>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace zuvaluation {

namespace detail {

/// One task: queued until a worker or a waiter claims it, then running, then done. Its own
/// hand-overs go through atomics and std's mutex, which ThreadSanitizer sees, not through the
/// pool's (uninstrumented) queue.
struct CTaskState
{
    enum Stage { Queued, Running, Done };

    explicit CTaskState(std::function<void()> task)
        : work(std::move(task))
    {
        stage.store(Queued, std::memory_order_release); // publishes `work` to the claimer
    }

    /// Runs the work here if nobody has claimed it yet; false when someone had.
    bool runHere()
    {
        int expected = Queued;
        if (!stage.compare_exchange_strong(expected, Running))
            return false;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        work = nullptr; // what the work held goes on the thread that ran it
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stage.store(Done);
        }
        ended.notify_all();
        return true;
    }

    /// Ends a task nobody has claimed without running it.
    void drop()
    {
        int expected = Queued;
        if (!stage.compare_exchange_strong(expected, Running))
            return;
        work = nullptr;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stage.store(Done);
        }
        ended.notify_all();
    }

    void wait()
    {
        if (runHere())
            return;
        // Claimed by a worker that is running it: that one ends.
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [this] { return stage.load() == Done; });
    }

    std::function<void()> work;
    std::atomic<int> stage{Queued};
    std::exception_ptr error;
    std::mutex mutex;
    std::condition_variable ended;
};

} // namespace detail

namespace {

using detail::CTaskState;

// Tasks no worker has begun beyond this many are run by the one who hands in the next.
constexpr size_t kMaxUnstarted = 4;

/// The picker's workers: two, so that a set being prepared need not wait for the last load's
/// memory to be freed. Qt's pool cannot tell that a thread it made failed to start: it keeps
/// counting it as busy and would wait for it for ever. So the pool is only a way to run tasks
/// sooner; every task is also claimed by whoever waits for it, and the pool is only deleted at
/// exit when each task handed to it has reached a worker or been taken back.
class CWorkers
{
public:
    CWorkers()
        : m_pool(new QThreadPool)
    {
        m_pool->setMaxThreadCount(2);
    }
    ~CWorkers()
    {
        finishAll();
        m_pool->clear();
        if (m_unentered.load() == 0)
            delete m_pool;
        // Otherwise a runnable sits with a thread that never ran: deleting the pool would wait
        // for it without end, so the pool stays, idle, for the process's last moments.
    }

    std::shared_ptr<CTaskState> start(std::function<void()> task)
    {
        auto state = std::make_shared<CTaskState>(std::move(task));
        std::shared_ptr<CTaskState> overdue;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(),
                                         [](const std::shared_ptr<CTaskState>& t) {
                                             return t->stage.load() == CTaskState::Done;
                                         }),
                          m_tasks.end());
            // One pass: workers claim tasks without the lock, so a second look for a queued task
            // might find none of those just counted.
            size_t queued = 0;
            std::shared_ptr<CTaskState> oldestQueued;
            for (const std::shared_ptr<CTaskState>& t : m_tasks) {
                if (t->stage.load() == CTaskState::Queued && queued++ == 0)
                    oldestQueued = t;
            }
            if (queued >= kMaxUnstarted)
                overdue = std::move(oldestQueued);
            m_tasks.push_back(state);
        }
        m_pool->start(new CRunnable(state, m_unentered));
        if (overdue)
            overdue->runHere();
        return state;
    }

    void finishAll()
    {
        for (;;) {
            std::vector<std::shared_ptr<CTaskState>> tasks;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                tasks.swap(m_tasks);
            }
            if (tasks.empty())
                return;
            for (const auto& task : tasks)
                task->wait();
        }
    }

private:
    /// What the pool runs: the task, if nobody has claimed it meanwhile. It holds the task
    /// weakly, so that a pool that never runs it keeps no memory of the task alive.
    class CRunnable : public QRunnable
    {
    public:
        CRunnable(const std::shared_ptr<CTaskState>& state, std::atomic<int>& unentered)
            : m_state(state)
            , m_unentered(unentered)
        {
            ++m_unentered;
            m_published.store(true, std::memory_order_release);
        }
        ~CRunnable() override
        {
            if (!m_entered)
                --m_unentered; // taken back from the pool's queue
        }
        void run() override
        {
            m_published.load(std::memory_order_acquire); // the members, as constructed
            m_entered = true;
            --m_unentered;
            if (const auto state = m_state.lock())
                state->runHere();
        }

    private:
        std::weak_ptr<CTaskState> m_state;
        std::atomic<int>& m_unentered;
        bool m_entered = false;
        std::atomic<bool> m_published{false};
    };

    QThreadPool* m_pool;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<CTaskState>> m_tasks; ///< handed in, maybe not ended
    std::atomic<int> m_unentered{0};                  ///< runnables the pool has not begun
};

Q_GLOBAL_STATIC(CWorkers, g_workers)

void rethrowIfFailed(const std::shared_ptr<CTaskState>& state)
{
    if (state && state->error)
        std::rethrow_exception(state->error);
}

} // namespace

bool CBackgroundTask::isFinished() const
{
    return !m_state || m_state->stage.load() == CTaskState::Done;
}

void CBackgroundTask::wait()
{
    if (!m_state)
        return;
    m_state->wait();
    rethrowIfFailed(m_state);
}

void CBackgroundTask::cancel()
{
    if (m_state)
        m_state->drop();
    m_state.reset();
}

CBackgroundTask runInBackground(std::function<void()> task)
{
    CBackgroundTask handle;
    if (g_workers.isDestroyed()) {
        handle.m_state = std::make_shared<CTaskState>(std::move(task));
        handle.m_state->runHere();
    } else {
        handle.m_state = g_workers()->start(std::move(task));
    }
    return handle;
}

void waitForBackgroundWork()
{
    if (!g_workers.isDestroyed())
        g_workers()->finishAll();
}

void inParallel(const std::function<void()>& first, const std::function<void()>& second,
                size_t count)
{
    if (count < kBackgroundMinimum || QThread::idealThreadCount() < 2) {
        first();
        second();
        return;
    }
    CBackgroundTask beside = runInBackground(second);
    try {
        first();
    } catch (...) {
        beside.wait();
        throw;
    }
    beside.wait();
}

} // namespace zuvaluation
