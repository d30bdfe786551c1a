// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zuvaluation {

/// Runs `task` on one of the picker's worker threads; at once on this thread when the workers
/// are gone (the process is exiting). The task must not touch widgets.
void runInBackground(std::function<void()> task);

/// Waits until every task handed to runInBackground so far has ended (benchmarks and tests).
void waitForBackgroundWork();

/// Destroys `value` on a worker thread. A load of hundreds of thousands of candidates leaves
/// as many strings and tree nodes behind, and handing them back to the heap on the GUI thread
/// would make every reload pay for the load before it.
template <class T>
void releaseInBackground(T&& value)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    runInBackground([held = std::move(held)]() mutable { held.reset(); });
}

/// Calls `slice(begin, end)` for consecutive slices of [0, count) side by side, this thread
/// taking one of them, and returns when all are done; small counts go in one slice on this
/// thread. An exception thrown by a slice is thrown again here, after every slice has ended.
void forEachSlice(size_t count, const std::function<void(size_t, size_t)>& slice);

/// Runs `first` on this thread and `second` beside it on another, when `count` (the work's
/// size) is worth it; otherwise one after the other here. Returns when both are done; an
/// exception thrown by either is thrown again here, after both have ended.
void inParallel(const std::function<void()>& first, const std::function<void()>& second,
                size_t count);

/// Counts from which work is worth the hop to other threads.
constexpr size_t kBackgroundMinimum = 16384;

} // namespace zuvaluation
