// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QWidget>

#include <algorithm>

namespace zuvaluation {
namespace detail {

/// Geometry worked out in 64 bits and brought back into the range a widget may have, so that
/// absurd host values (an INT_MAX padding or height) place widgets far away instead of
/// overflowing. The bound is Qt's largest widget size: a widget placed beyond it would make
/// QRect's own arithmetic overflow.
inline int saturated(long long value)
{
    return int(std::clamp<long long>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

/// A child's size once it sits at a far place: its rectangle's right or bottom edge has wrapped
/// past INT_MAX, where QWidget::width() and height() overflow on Qt 6; the difference is taken
/// modulo 2^32, as Qt 5 gave it.
inline int widthOf(const QWidget* widget)
{
    const QRect r = widget->geometry();
    return int(unsigned(r.right()) - unsigned(r.left()) + 1U);
}

/// The height counterpart of widthOf.
inline int heightOf(const QWidget* widget)
{
    const QRect r = widget->geometry();
    return int(unsigned(r.bottom()) - unsigned(r.top()) + 1U);
}

} // namespace detail
} // namespace zuvaluation
