#pragma once
// A last chance to save when the process ends through exit() while the program runs, as Qt's
// X11 plugin does when the connection to the X server breaks (the display went away). While
// a guard lives, such an exit first runs its `save`, on the main thread, once. A normal end,
// with the guard destroyed before main returns, runs nothing. One guard at a time.
#include <functional>

class AbruptExitGuard {
public:
    explicit AbruptExitGuard(std::function<void()> save);
    ~AbruptExitGuard();
    AbruptExitGuard(const AbruptExitGuard&) = delete;
    AbruptExitGuard& operator=(const AbruptExitGuard&) = delete;
};
