/*
 * Supplies the window flags and pixel size for dialogs that cannot be resized.
 */
#include "search/SearchWindows.h"

#include "platform/Twips.h"

#include <QLayout>
#include <QWidget>

Qt::WindowFlags fixedDialogFlags() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void setFixedTwipsSize(QWidget* window, double width, double height) {
    QSize size = Twips::sizeToPixels(width, height);
    if (QLayout* layout = window->layout()) {
        // The larger value wins in each direction: 400 x 250 with a layout minimum of 420 x 200
        // gives 420 x 250.
        layout->activate();
        size = size.expandedTo(layout->minimumSize());
    }
    window->setFixedSize(size);
}
