#include "mainwindow/BottomFrame.h"

#include "mainwindow/DesignFont.h"
#include "platform/Twips.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace {
// What a control's text needs, in pixels, at the font it has.
QSize textNeeds(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return {metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
                    2 * margin + 2, // and a pixel each side, so rounding never cuts it
                metrics.height()};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        const QStyle* style = option->style();
        return {style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                    metrics.horizontalAdvance(option->text()) + 2,
                metrics.height()};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) // its caption, indented
        return {metrics.horizontalAdvance(frame->title()) + 2 * metrics.height(), metrics.height()};
    return {0, metrics.height()};
}
} // namespace

int Grown::x(double twips) const {
    return Twips::toPixelsX(twips * m_growth);
}

int Grown::y(double twips) const {
    return Twips::toPixelsY(twips * m_growth);
}

BottomFrame::BottomFrame(const QString& caption, const QString& name, double widthTwips,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    m_sizes.append({this, widthTwips, 1095});
}

void BottomFrame::addControl(QWidget* control, double widthTwips, double heightTwips) {
    m_sizes.append({control, widthTwips, heightTwips});
}

// Not at all at the font the design is made for; with a larger font, by the font's growth or
// as much as a text needs, whichever is more.
double BottomFrame::neededGrowth() const {
    double growth = 1;
    for (const DesignSize& size : m_sizes) {
        const double fontGrown = fontGrowth(size.widget);
        if (fontGrown == 1)
            continue;
        const QSize needs = textNeeds(size.widget);
        const QSize design = Twips::sizeToPixels(size.width, size.height);
        growth = std::max({growth, fontGrown, double(needs.width()) / design.width(),
                           double(needs.height()) / design.height()});
    }
    // A tenth more: a style may draw a caption a little wider than its metrics say.
    return growth > 1 ? growth * 1.1 : 1;
}

void BottomFrame::setGrowth(double growth) {
    if (growth == m_growth)
        return;
    m_growth = growth;
    const Grown grown(growth);
    for (const DesignSize& size : m_sizes)
        size.widget->setFixedSize(grown.x(size.width), grown.y(size.height));
    arrange(grown);
}

QVBoxLayout* BottomFrame::newColumn(const Grown& grown, double left, double top, double spacing) {
    delete layout();
    setAttribute(Qt::WA_LayoutOnEntireRect);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(grown.x(left), grown.y(top), 0, 0);
    column->setSpacing(grown.y(spacing));
    return column;
}

QHBoxLayout* BottomFrame::newRow(const Grown& grown, double spacing, double indent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(grown.x(spacing));
    if (indent > 0)
        row->addSpacing(grown.x(indent));
    return row;
}

void BottomFrame::add(QBoxLayout* box, QWidget* widget) {
    box->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
}

void BottomFrame::add(QBoxLayout* box, QLayout* inner) {
    box->addLayout(inner);
}

void BottomFrame::endBox(QBoxLayout* box) {
    box->addStretch(1);
}

bool BottomFrame::event(QEvent* event) {
    const bool handled = QGroupBox::event(event);
    // Told once the event is over: the change may come while a layout asks for this frame's
    // size (polishing it), and fitting the row lays the frame out anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(this, &BottomFrame::fontChanged, Qt::QueuedConnection);
    return handled;
}
