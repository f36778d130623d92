#include "mainwindow/DataControl.h"

#include "book/BookError.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {
QToolButton* arrowButton(QWidget* parent, const QString& name, const QString& glyph,
                         const QString& words) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyph);
    // Its face is a symbol: a reader hears, and the pointer shows, what it does.
    button->setAccessibleName(words);
    button->setToolTip(words);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}
} // namespace

DataControl::DataControl(Recordset& recordset, QWidget* parent)
    : QWidget(parent), m_recordset(recordset) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_first = arrowButton(this, "datMain.first", QStringLiteral("|\u25C0"), tr("First section"));
    m_previous =
        arrowButton(this, "datMain.previous", QStringLiteral("\u25C0"), tr("Previous section"));
    m_next = arrowButton(this, "datMain.next", QStringLiteral("\u25B6"), tr("Next section"));
    m_last = arrowButton(this, "datMain.last", QStringLiteral("\u25B6|"), tr("Last section"));
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);
    m_caption->setAutoFillBackground(true);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);
    fitArrows();
    connect(m_first, &QToolButton::clicked, this, &DataControl::moveFirst);
    connect(m_previous, &QToolButton::clicked, this, &DataControl::movePrevious);
    connect(m_next, &QToolButton::clicked, this, &DataControl::moveNext);
    connect(m_last, &QToolButton::clicked, this, &DataControl::moveLast);
    setFocusPolicy(Qt::StrongFocus);
}

void DataControl::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        movePrevious();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveNext();
        break;
    case Qt::Key_Home:
        moveFirst();
        break;
    case Qt::Key_End:
        moveLast();
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
}

void DataControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    showFocus(true);
}

void DataControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    showFocus(false);
}

// The caption is drawn in the selection colours while the control has the focus.
void DataControl::showFocus(bool focused) {
    m_caption->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
    m_caption->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
}

void DataControl::setCaption(const QString& caption) {
    m_caption->setText(caption);
    fitCaption();
}

void DataControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCaption();
}

void DataControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitArrows();
    fitCaption();
}

void DataControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitArrows();
        fitCaption();
    }
}

// Narrow arrows, as wide as the widest glyph at their font, leave the caption the room it needs.
void DataControl::fitArrows() {
    for (QToolButton* arrow : {m_first, m_previous, m_next, m_last})
        arrow->setFixedWidth(arrow->fontMetrics().horizontalAdvance(QStringLiteral("\u25B6|")) + 6);
}

// The whole caption stays readable: a smaller type where the control is too narrow for it, the
// largest of the half-point steps from the control's own size down to 6.5 points at which it
// fits (the smallest step when none does). Until the control is on the screen its width is not
// final, so nothing is measured before.
void DataControl::fitCaption() {
    if (!isVisible())
        return;
    const int room = width() - m_first->width() - m_previous->width() - m_next->width() -
                     m_last->width() - 2 * m_caption->frameWidth() - 2;
    const QString text = m_caption->text();
    QFont type = font();
    const double largest = type.pointSizeF();
    // The sizes tried: step 0 is the control's own, each further step half a point less.
    const int smallestStep = int(std::ceil((largest - 6) / 0.5)) - 1;
    const auto sizeAt = [largest](int step) { return largest - 0.5 * step; };
    const auto widthAt = [&type, &text](double size) {
        type.setPointSizeF(size);
        return QFontMetrics(type).horizontalAdvance(text);
    };
    const auto fits = [&](int step) { return widthAt(sizeAt(step)) <= room; };
    const int fullWidth = smallestStep > 0 ? widthAt(largest) : 0;
    if (smallestStep > 0 && fullWidth > room) {
        // Every size measured loads a font. Widths grow about in proportion to the size, so
        // the search starts at the size that proportion gives and moves a step or two from it.
        const double proportional = largest * std::max(room, 0) / fullWidth;
        int step = std::clamp(int(std::ceil((largest - proportional) / 0.5)), 1, smallestStep);
        if (fits(step)) {
            while (step > 1 && fits(step - 1))
                --step;
        } else {
            while (step < smallestStep && !fits(step))
                ++step;
        }
        type.setPointSizeF(sizeAt(step));
    }
    m_caption->setFont(type);
}

QString DataControl::caption() const {
    return m_caption->text();
}

void DataControl::moveFirst() {
    try {
        if (m_recordset.recordCount() > 0)
            m_recordset.moveFirst();
    } catch (const BookError& e) {
        emit moveFailed(e.description());
    }
}

void DataControl::movePrevious() {
    try {
        if (m_recordset.absolutePosition() > 0)
            m_recordset.movePrevious();
    } catch (const BookError& e) {
        emit moveFailed(e.description());
    }
}

void DataControl::moveNext() {
    try {
        const long long position = m_recordset.absolutePosition();
        if (position >= 0 && position + 1 < m_recordset.recordCount())
            m_recordset.moveNext();
    } catch (const BookError& e) {
        emit moveFailed(e.description());
    }
}

void DataControl::moveLast() {
    try {
        if (m_recordset.recordCount() > 0)
            m_recordset.moveLast();
    } catch (const BookError& e) {
        emit moveFailed(e.description());
    }
}
