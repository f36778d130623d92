#include "platform/ThreadPriority.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <pthread.h>
#include <sched.h>
#elif defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#endif

void runAtLowestPriority() {
#if defined(Q_OS_LINUX)
    const sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
#elif defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
#endif
}
