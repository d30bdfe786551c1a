// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <malloc.h>

#include <cstddef>

/// The heap in use now, as glibc's allocator counts it.
struct HeapUse
{
    std::size_t arena;  ///< bytes of the blocks handed out from the arenas
    std::size_t mapped; ///< bytes of the blocks mapped on their own
};

/// The heap in use now: mallinfo2 from glibc 2.33, mallinfo before it (Debian 11), whose int
/// counters wrap beyond 2 GiB, more than any benchmark here holds.
inline HeapUse heapUse()
{
#if __GLIBC_PREREQ(2, 33)
    const struct mallinfo2 info = mallinfo2();
    return {info.uordblks, info.hblkhd};
#else
    const struct mallinfo info = mallinfo();
    return {static_cast<unsigned>(info.uordblks), static_cast<unsigned>(info.hblkhd)};
#endif
}
