#pragma once
// "Another window of the program becomes active": several dialogs close, or come back to the
// front, when the reader activates another of the program's own windows. Message boxes and
// common dialogs are not the program's windows and never trigger this.
#include <functional>

class QWidget;

// Marks a top-level window as one of the program's own.
void markProgramWindow(QWidget* window);

enum class ActivationReaction {
    Closes,        // the window closes (or otherwise reacts) and does not return
    ReturnsToFront // the window brings itself back; it ignores other such windows
};

// Marks `window` as a program window and runs `handler` (queued, after the activation settles)
// whenever another program window becomes active after `window` itself was active: the
// activation that settles on the main window after a menu closes, or while `window` is being
// shown, is not the reader activating another window. A window that returns
// to the front does not react to another window that also returns to the front, so two of them
// never bounce the activation between them.
void onOtherProgramWindowActivated(QWidget* window, ActivationReaction reaction,
                                   std::function<void()> handler);

// Shows, raises and activates a window.
void bringToFront(QWidget* window);
