/*
 * Filters shortcut events bound for the window's buttons and gives an ambiguous one to the menu
 * title with the same key.
 */
#include "mainwindow/MenuAccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWidget>

MenuAccessKeysFirst::MenuAccessKeysFirst(QMenuBar* menuBar, QWidget* window)
    : QObject(window), m_menuBar(menuBar) {
    // Finds only the buttons that exist now, at any depth, so the controls must be made first.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        button->installEventFilter(this);
}

bool MenuAccessKeysFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous()) {
            for (QAction* title : m_menuBar->actions()) {
                // "&File" gives Alt+F; a hidden or disabled title is passed over and the button
                // gets the event.
                if (QKeySequence::mnemonic(title->text()) == shortcut->key() &&
                    title->isVisible() && title->isEnabled()) {
                    m_menuBar->setActiveAction(title);
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
