// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "BackgroundWork.h"

#include <QGlobalStatic>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace zuvaluation {

namespace {

/// Two workers: a set being prepared need not wait for the last load's memory to be freed.
/// The pool waits for its tasks when it goes at exit.
class CWorkers : public QThreadPool
{
public:
    CWorkers() { setMaxThreadCount(2); }
    ~CWorkers() override { waitForDone(); }
};

Q_GLOBAL_STATIC(CWorkers, g_workers)

// Slices smaller than this cost more to hand over than to do.
constexpr size_t kSliceMinimum = 8192;
constexpr size_t kMaxSlices = 4;

} // namespace

void runInBackground(std::function<void()> task)
{
    if (g_workers.isDestroyed()) {
        task();
        return;
    }
    g_workers()->start(std::move(task));
}

void waitForBackgroundWork()
{
    if (!g_workers.isDestroyed())
        g_workers()->waitForDone();
}

void forEachSlice(size_t count, const std::function<void(size_t, size_t)>& slice)
{
    const size_t hardware = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t slices =
        count < kBackgroundMinimum ? 1 : std::min({kMaxSlices, hardware, count / kSliceMinimum});
    if (slices <= 1) {
        slice(0, count);
        return;
    }
    std::vector<std::exception_ptr> errors(slices);
    const auto run = [&](size_t k) {
        try {
            slice(count * k / slices, count * (k + 1) / slices);
        } catch (...) {
            errors[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(slices - 1);
    for (size_t k = 1; k < slices; ++k)
        threads.emplace_back(run, k);
    run(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void inParallel(const std::function<void()>& first, const std::function<void()>& second,
                size_t count)
{
    if (count < kBackgroundMinimum || std::thread::hardware_concurrency() < 2) {
        first();
        second();
        return;
    }
    std::exception_ptr error;
    std::thread beside([&] {
        try {
            second();
        } catch (...) {
            error = std::current_exception();
        }
    });
    try {
        first();
    } catch (...) {
        beside.join();
        throw;
    }
    beside.join();
    if (error)
        std::rethrow_exception(error);
}

} // namespace zuvaluation
