/*
 * Lowers the calling thread itself through the platform's own call; on other platforms it does
 * nothing.
 */
#include "platform/ThreadPriority.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) || defined(Q_OS_MACOS)
#include <pthread.h>
#include <sched.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

void runAtLowestPriority() {
#if defined(Q_OS_LINUX)
    // SCHED_IDLE accepts only a static priority of 0, which the empty braces give.
    const sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
#elif defined(Q_OS_MACOS)
    pthread_set_qos_class_self_np(QOS_CLASS_BACKGROUND, 0);
#elif defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
#endif
}
