/*
 * Turns Qt's focus changes into a reaction to another program window becoming active. Two dynamic
 * properties on each widget carry its role, so a window's connection can judge the newly active
 * one without a shared list. A change passes a chain of checks before the handler is queued.
 */
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace {
const char* const programWindowProperty = "orrindelProgramWindow";
const char* const returnsToFrontProperty = "orrindelReturnsToFront";

QWidget* widgetOf(QWindow* window) {
    if (!window)
        return nullptr;
    // A widget with no native window yet has a null handle, which can't match since `window` is
    // not null here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}
} // namespace

void markProgramWindow(QWidget* window) {
    window->setProperty(programWindowProperty, true);
}

void onOtherProgramWindowActivated(QWidget* window, ActivationReaction reaction,
                                   std::function<void()> handler) {
    // Each call adds another connection, so registering a window twice would run both handlers.
    markProgramWindow(window);
    const bool returns = reaction == ActivationReaction::ReturnsToFront;
    window->setProperty(returnsToFrontProperty, returns);
    QPointer<QWidget> guarded(window);
    // Until the window has itself been active, an activation elsewhere is the one settling
    // after a menu closes or while the window is being shown, not the reader's choice.
    auto hasBeenActive = std::make_shared<bool>(false);
    // With `window` as context, the connection ends when the window is destroyed. The flag is
    // shared because the lambda can't change its own captured copies.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window,
                     [guarded, returns, handler, hasBeenActive](QWindow* now) {
                         // Null when focus leaves the application; such a change is ignored and
                         // the flag stays set.
                         QWidget* active = widgetOf(now);
                         if (!guarded || !active)
                             return;
                         if (active == guarded.data()) {
                             *hasBeenActive = true;
                             return;
                         }
                         if (!*hasBeenActive)
                             return;
                         if (!active->property(programWindowProperty).toBool())
                             return;
                         if (returns && active->property(returnsToFrontProperty).toBool())
                             return;
                         // The zero timer lets the current focus change finish before the handler
                         // moves or closes windows.
                         QTimer::singleShot(0, guarded.data(), [guarded, handler] {
                             if (guarded)
                                 handler();
                         });
                     });
}

void bringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
