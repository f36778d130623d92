#pragma once
// Finding the program's windows and control arrays by objectName.
#include "NamedChild.h"

#include <QDialog>
#include <QList>
#include <QWidget>

// The visible window with this objectName among the windows `owner` parents: the one open now,
// not one that was closed and waits to be deleted. nullptr when none is open.
template <typename T = QWidget> T* openWindow(const QObject* owner, const QString& name) {
    const QList<T*> windows = owner ? owner->findChildren<T*>(name) : QList<T*>();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

// The elements 0 to count - 1 of a control array ("txtQuery(0)", "txtQuery(1)", ...).
template <typename T = QWidget>
QList<T*> childArray(const QObject* parent, const char* name, int count) {
    QList<T*> elements;
    for (int i = 0; i < count; ++i)
        elements.append(child<T>(parent, name, i));
    return elements;
}
