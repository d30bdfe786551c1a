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

} // namespace detail
} // namespace zuvaluation
