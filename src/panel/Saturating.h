#pragma once

#include <algorithm>
#include <climits>

namespace zuvaluation {
namespace detail {

/// Geometry worked out in 64 bits and brought back to int, so that absurd host values (an
/// INT_MAX padding or height) place widgets far away instead of overflowing.
inline int saturated(long long value)
{
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace detail
} // namespace zuvaluation
