/*
 * Steps the bar with Left and Right, and signals a mouse release once the base class has handled
 * it.
 */
#include "mainwindow/PageScrollBar.h"

#include <QKeyEvent>

void PageScrollBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // Left lowers the value even in a right-to-left layout.
        triggerAction(event->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void PageScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    emit mouseReleased();
}
