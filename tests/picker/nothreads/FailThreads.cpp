// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Preloaded into a test: once the test calls zuv_fail_threads(1), every thread creation fails
// as under a container's or systemd's task limit. Qt Test's own watchdog thread starts before.
// ZUV_FAIL_THREADS=1 in the environment makes every creation fail from the start (a benchmark
// run with no thread besides the main one).
// Preloading it (rather than defining it in the test) leaves a sanitizer's own interceptor in
// front, which then calls this one.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>

namespace {
std::atomic<int> g_fail{[] {
    const char* fail = std::getenv("ZUV_FAIL_THREADS");
    return fail && std::strcmp(fail, "1") == 0 ? 1 : 0;
}()};
using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
} // namespace

extern "C" __attribute__((visibility("default"))) void zuv_fail_threads(int fail)
{
    g_fail = fail;
}

extern "C" __attribute__((visibility("default"))) int
pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
               void* argument)
{
    if (g_fail.load())
        return EAGAIN;
    static const Create next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return next ? next(thread, attributes, start, argument) : EAGAIN;
}
