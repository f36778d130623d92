#pragma once
// Finding a window's controls and actions the way a reader names them: by objectName, which
// keeps the control names of the program's design ("cmdOptions(0)", "mnuBookMark(3)").
#include <QAction>
#include <QObject>
#include <QString>
#include <QTest>

// The child of `parent` (at any depth) with this objectName; a failed lookup is a warning and
// nullptr, so the case fails at the first use rather than silently.
template <typename T = QWidget> T* child(const QObject* parent, const QString& name) {
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qWarning("no child named %s", qPrintable(name));
    return found;
}

// "name(index)", the objectName of an element of a control array.
inline QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

template <typename T = QWidget> T* child(const QObject* parent, const char* name, int index) {
    return child<T>(parent, indexedName(name, index));
}

inline QAction* action(const QObject* window, const QString& name) {
    return child<QAction>(window, name);
}
