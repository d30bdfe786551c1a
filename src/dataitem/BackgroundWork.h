// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zuvaluation {

namespace detail {
struct CTaskState;
}

/// A piece of the picker's own work handed to its worker threads (a QThreadPool). Whoever needs
/// the work done calls wait(): if no worker has begun it, it runs there and then, so nothing
/// ever waits for work that was never started (a worker thread that could not be created, a
/// pool busy with other work). The work must touch no widget and no host object.
class CBackgroundTask
{
public:
    CBackgroundTask() = default;
    /// Whether the handle names a task.
    bool isValid() const { return static_cast<bool>(m_state); }
    /// Whether the task has ended; true for an empty handle.
    bool isFinished() const;
    /// Returns when the task has ended, running it on this thread if no worker has begun it.
    /// An exception thrown by the task is thrown again here.
    void wait();
    /// Drops the task if no worker has begun it; one that runs ends on its own. The handle is
    /// empty afterwards.
    void cancel();

private:
    friend CBackgroundTask runInBackground(std::function<void()> task);
    std::shared_ptr<detail::CTaskState> m_state;
};

/// Hands `task` to the picker's workers; runs it at once on this thread when they are gone (the
/// process is exiting). Too many tasks that no worker has begun are run here first, so that a
/// pool that cannot start threads holds nothing back for long.
CBackgroundTask runInBackground(std::function<void()> task);

/// Ends every task handed to runInBackground so far, running here those no worker has begun
/// (benchmarks, tests and the exit).
void waitForBackgroundWork();

/// A value made on a worker thread; take() gives it, making it here if no worker has begun.
template <class T>
class CBackgroundResult
{
public:
    CBackgroundResult() = default;
    /// Starts making the value with `make`.
    explicit CBackgroundResult(std::function<T()> make)
        : m_value(std::make_shared<T>())
    {
        m_task = runInBackground([value = m_value, make = std::move(make)] { *value = make(); });
    }
    /// Whether a value is being made and not taken yet.
    bool isValid() const { return m_task.isValid(); }
    /// Whether the value is made.
    bool isReady() const { return m_task.isFinished(); }
    /// Drops the making if no worker has begun it; the result is empty afterwards.
    void cancel()
    {
        m_task.cancel();
        *this = CBackgroundResult();
    }
    /// The value; the result is empty afterwards. Throws what `make` threw.
    T take()
    {
        CBackgroundResult held = std::exchange(*this, CBackgroundResult());
        held.m_task.wait();
        return std::move(*held.m_value);
    }

private:
    std::shared_ptr<T> m_value;
    CBackgroundTask m_task;
};

/// Destroys `value` on a worker thread. A load of hundreds of thousands of candidates leaves
/// as many strings and tree nodes behind, and handing them back to the heap on the GUI thread
/// would make every reload pay for the load before it. Only for the library's own data.
template <class T>
void releaseInBackground(T&& value)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    runInBackground([held = std::move(held)]() mutable { held.reset(); });
}

/// Runs `first` on this thread and `second` beside it on a worker, when `count` (the work's
/// size) is worth it; otherwise, or when no worker takes it, one after the other here. Returns
/// when both are done; an exception thrown by either is thrown again here, after both ended.
void inParallel(const std::function<void()>& first, const std::function<void()>& second,
                size_t count);

/// Counts from which work is worth the hop to other threads.
constexpr size_t kBackgroundMinimum = 16384;

} // namespace zuvaluation
