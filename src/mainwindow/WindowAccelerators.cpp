#include "mainwindow/WindowAccelerators.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
// A box that does not take the shortcut's override leaves the key to the window's actions.
class AcceleratorsFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::ControlModifier &&
                (key->key() == Qt::Key_C || key->key() == Qt::Key_X || key->key() == Qt::Key_A)) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void letWindowAcceleratorsWin(QWidget* box) {
    box->installEventFilter(new AcceleratorsFirst(box));
}
