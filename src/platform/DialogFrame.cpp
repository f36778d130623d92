#include "platform/DialogFrame.h"

#include "platform/Twips.h"

#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

Qt::WindowFlags fixedDialogFlags() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void fixDialogSizeTwips(QWidget* window, double width, double height) {
    QSize size = Twips::sizeToPixels(width, height);
    if (QLayout* layout = window->layout()) {
        layout->activate();
        size = size.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth())
            size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
    }
    window->setFixedSize(size);
}

int captionWidth(const QPushButton* button) {
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    const QStyle* style = button->style();
    return button->fontMetrics().horizontalAdvance(caption) +
           2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

void giveButtonsOneWidth(const QList<QPushButton*>& buttons, double designWidth) {
    int width = designWidth > 0 ? Twips::toPixelsX(designWidth) : 0;
    for (const QPushButton* button : buttons)
        width = qMax(width, captionWidth(button));
    for (QPushButton* button : buttons)
        button->setFixedWidth(width);
}

void atLeastTwips(QWidget* widget, double width, double height) {
    const QSize design = Twips::sizeToPixels(width, height);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (width > 0)
            button->setFixedWidth(qMax(design.width(), captionWidth(button)));
        button->setMinimumHeight(qMax(design.height(), button->sizeHint().height()));
        return;
    }
    if (width > 0)
        widget->setMinimumSize(design.expandedTo(widget->minimumSizeHint()));
    else
        widget->setMinimumHeight(qMax(design.height(), widget->sizeHint().height()));
}
