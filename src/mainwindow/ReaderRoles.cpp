/*
 * Hooks a factory into Qt's accessibility that gives two custom widgets a role of their own and
 * lets other classes fall through.
 */
#include "mainwindow/ReaderRoles.h"

#include "mainwindow/DataControl.h"
#include "mainwindow/NotePane.h"

#include <QAccessibleWidget>

namespace {
QAccessibleInterface* readerRole(const QString& className, QObject* object) {
    if (className == QLatin1String("DataControl"))
        if (auto* control = qobject_cast<DataControl*>(object))
            return new QAccessibleWidget(control, QAccessible::ToolBar);
    if (className == QLatin1String("NoteBar"))
        if (auto* bar = qobject_cast<NoteBar*>(object))
            return new QAccessibleWidget(bar, QAccessible::Separator);
    // Null tells Qt to go on looking, so widgets of other classes keep their usual interface.
    return nullptr;
}
} // namespace

void installReaderRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(readerRole);
        return true;
    }();
    (void)installed;
}
