#include "mainwindow/DataControl.h"

#include "book/BookError.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {
QToolButton* arrowButton(QWidget* parent, const QString& name, const QString& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyph);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Narrow arrows leave the caption the room it needs.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("\u25B6|")) + 6);
    return button;
}
} // namespace

DataControl::DataControl(Recordset& recordset, QWidget* parent)
    : QWidget(parent), m_recordset(recordset) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_first = arrowButton(this, "datMain.first", QStringLiteral("|\u25C0"));
    m_previous = arrowButton(this, "datMain.previous", QStringLiteral("\u25C0"));
    m_next = arrowButton(this, "datMain.next", QStringLiteral("\u25B6"));
    m_last = arrowButton(this, "datMain.last", QStringLiteral("\u25B6|"));
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);
    m_caption->setAutoFillBackground(true);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);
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

// The whole caption stays readable: a smaller type where the control is too narrow for it.
void DataControl::fitCaption() {
    const int room = width() - m_first->width() - m_previous->width() - m_next->width() -
                     m_last->width() - 2 * m_caption->frameWidth() - 2;
    QFont type = font();
    for (double size = type.pointSizeF(); size > 6; size -= 0.5) {
        type.setPointSizeF(size);
        if (QFontMetrics(type).horizontalAdvance(m_caption->text()) <= room)
            break;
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
