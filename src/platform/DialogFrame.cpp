#include "platform/DialogFrame.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace {
// Keeps a window at its design size or what its layout and title need, and fits it again when
// its title changes (a caption set from the book, a count).
class DialogSizer : public QObject {
public:
    DialogSizer(QWidget* window, double width, double height)
        : QObject(window), m_window(window), m_width(width), m_height(height) {
        setObjectName(QStringLiteral("dialogSizer"));
        window->installEventFilter(this);
    }
    void setDesign(double width, double height) {
        m_width = width;
        m_height = height;
    }
    void fit() {
        m_window->ensurePolished(); // a style sheet's font is the widgets' only once polished
        QSize size = Twips::sizeToPixels(m_width, m_height);
        size.setWidth(qMax(size.width(), titleBarWidth(m_window)));
        if (QLayout* layout = m_window->layout()) {
            // A control may have changed its size since: the frames around it are measured
            // afresh (before the window is shown, nothing else tells them).
            for (QLayout* inner : m_window->findChildren<QLayout*>())
                inner->invalidate();
            for (QWidget* frame : m_window->findChildren<QWidget*>())
                if (frame->layout())
                    frame->updateGeometry();
            layout->invalidate();
            layout->activate();
            size = size.expandedTo(layout->totalMinimumSize());
            if (layout->hasHeightForWidth())
                size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
        }
        const QSize before = m_window->size();
        m_window->setFixedSize(size);
        // A window placed already (centred) keeps its centre.
        if (m_window->testAttribute(Qt::WA_Moved) && size != before)
            m_window->move(m_window->pos() -
                           QPoint(size.width() - before.width(), size.height() - before.height()) /
                               2);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once more when shown: a list filled after the window was built may need more room.
        if (watched == m_window &&
            (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show))
            fit();
        return false;
    }

private:
    QWidget* m_window;
    double m_width;
    double m_height;
};
} // namespace

Qt::WindowFlags fixedDialogFlags() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

int titleBarWidth(const QWidget* window) {
    // The window manager draws the title in a face of its own, which the program cannot ask
    // for: the desktop's interface font in bold stands in for it. The title is centred, so on
    // each side it leaves room for the wider of the icon and the three buttons (each about a
    // line high, with their gaps).
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(window->windowTitle()) + 9 * metrics.height();
}

void fixDialogSizeTwips(QWidget* window, double width, double height) {
    auto* sizer =
        window->findChild<DialogSizer*>(QStringLiteral("dialogSizer"), Qt::FindDirectChildrenOnly);
    if (sizer)
        sizer->setDesign(width, height);
    else
        sizer = new DialogSizer(window, width, height);
    sizer->fit();
}

int captionWidth(const QPushButton* button) {
    button->ensurePolished(); // a style sheet's font is the button's only once polished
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
    widget->ensurePolished();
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
