#pragma once
// Sizes for the bookmark dialogs: the design size in twips, grown where the platform's fonts
// need more, so that nothing clips.
#include "platform/Twips.h"

#include <QLayout>
#include <QPushButton>
#include <QStyle>

// A widget at least its design size and never smaller than its content needs. A button keeps
// its design width exactly unless its caption needs more (the style would widen it anyway).
inline void atLeastTwips(QWidget* widget, double width, double height) {
    const QSize design = Twips::sizeToPixels(width, height);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const QStyle* style = button->style();
        const int needed = button->fontMetrics().horizontalAdvance(caption) +
                           2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (width > 0)
            button->setFixedWidth(qMax(design.width(), needed));
        button->setMinimumHeight(qMax(design.height(), button->sizeHint().height()));
        return;
    }
    widget->setMinimumSize(design.expandedTo(widget->minimumSizeHint()));
}

// Fixes a dialog at its design size, or larger where its layout needs it.
inline void fixDialogSizeTwips(QWidget* dialog, QLayout* layout, double width, double height) {
    QSize size = Twips::sizeToPixels(width, height).expandedTo(layout->totalMinimumSize());
    if (layout->hasHeightForWidth())
        size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
    dialog->setFixedSize(size);
}
