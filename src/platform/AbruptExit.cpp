#include "platform/AbruptExit.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>

namespace {
// What the guard in force saves; reached from the exit handler, so it cannot be a member.
std::function<void()>& pendingSave() {
    static std::function<void()> save;
    return save;
}

void saveBeforeExit() {
    std::function<void()> save = std::move(pendingSave());
    pendingSave() = nullptr;
    // The windows and the book belong to the main thread; from another one nothing is safe.
    const QCoreApplication* app = QCoreApplication::instance();
    if (save && app && QThread::currentThread() == app->thread())
        save();
}
} // namespace

AbruptExitGuard::AbruptExitGuard(std::function<void()> save) {
    // Made before the handler is registered, so it is destroyed only after the handler ran.
    std::function<void()>& slot = pendingSave();
    static const bool registered = std::atexit(saveBeforeExit) == 0;
    if (registered)
        slot = std::move(save);
}

AbruptExitGuard::~AbruptExitGuard() {
    pendingSave() = nullptr;
}
