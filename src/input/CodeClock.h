// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QDateTime>

namespace zuvaluation {
namespace detail {

/// A source of the current local date and time.
using CodeClock = QDateTime (*)();

/// The time the code input proposes codes from (QDateTime::currentDateTime unless replaced).
QDateTime codeClockNow();
/// Replaces the clock the code input reads; null brings the system clock back. For tests.
void setCodeClock(CodeClock clock);

} // namespace detail
} // namespace zuvaluation
