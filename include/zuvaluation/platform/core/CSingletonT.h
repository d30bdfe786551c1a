// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

namespace utils {

/// Process-wide access to one instance of a host service.
///
/// `instance()` is only declared here: each service defines it once, in its own source file,
/// with UTILS_DEFINE_SINGLETON. That keeps exactly one instance per process even when a
/// library built with hidden visibility calls it.
template <class T>
class ZUVALUATION_PLATFORM_EXPORT CSingletonT
{
public:
    /// The one instance, created on first use and kept for the life of the process.
    static T* instance();

    CSingletonT() = delete;
};

} // namespace utils

/// Defines utils::CSingletonT<T>::instance() for a service; use once in the service's source.
/// The instance is deliberately never destroyed, so that nothing depends on the order in which
/// static objects and the QApplication go away.
#define UTILS_DEFINE_SINGLETON(T)                                                                  \
    template <>                                                                                    \
    T* utils::CSingletonT<T>::instance()                                                           \
    {                                                                                              \
        static T* const s_instance = new T;                                                        \
        return s_instance;                                                                         \
    }
