#include "mainwindow/NotePane.h"

#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr double BarHeight = 195;
constexpr double SideMargin = 50;
constexpr double TopMargin = 150;
// The page text ends 1.5 times its top margin above the bottom of the pane.
constexpr double BottomMargin = 1.5 * TopMargin - TopMargin;
} // namespace

NoteBar::NoteBar(QSplitter* parent) : QSplitterHandle(Qt::Vertical, parent) {
    setAccessibleName(tr("Enter note here"));
    setAccessibleDescription(
        tr("Drag it, or press Up or Down, to share the height between the page and the note"));
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    // The pointer is the window's until the mouse moves over the bar.
    unsetCursor();
}

QSize NoteBar::sizeHint() const {
    return QSize(0, Twips::toPixelsY(BarHeight));
}

void NoteBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = accessibleName(); // the caption it shows is its name
    painter.drawControl(QStyle::CE_PushButton, option);
}

// The keyboard's way to move the bar: a step of a text line or so for each press.
void NoteBar::keyPressEvent(QKeyEvent* event) {
    constexpr double StepTwips = 240;
    if (event->key() == Qt::Key_Up)
        emit keyMoved(-StepTwips);
    else if (event->key() == Qt::Key_Down)
        emit keyMoved(StepTwips);
    else
        QSplitterHandle::keyPressEvent(event);
}

void NoteBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void NoteBar::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), Twips::fromPixelsY(int(event->position().y())));
}

void NoteBar::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button());
}

NotePane::NotePane(TextBox* page, TextBox* note, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_page(page), m_note(note) {
    setObjectName("famHidden");
    setFrameShape(QFrame::NoFrame);
    setChildrenCollapsible(false);
    setOpaqueResize(true);
    setHandleWidth(Twips::toPixelsY(BarHeight));
    setContentsMargins(Twips::toPixelsX(SideMargin), Twips::toPixelsY(TopMargin),
                       Twips::toPixelsX(SideMargin), Twips::toPixelsY(BottomMargin));
    // The boxes take the heights the note rules give them, however small: their scroll bars
    // still reach all of their text.
    for (TextBox* box : {page, note}) {
        box->setMinimumSize(1, 1);
        addWidget(box);
    }
    // The splitter names its handles after their panes; the bar has its own name.
    bar()->setObjectName("cmdBar");
    // A taller window gives the page text the room; the note box keeps its height.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
}

NoteBar* NotePane::bar() const {
    return static_cast<NoteBar*>(handle(1));
}

QSplitterHandle* NotePane::createHandle() {
    return new NoteBar(this);
}

void NotePane::arrange(double noteHeightTwips, bool noteShown) {
    m_noteHeight = noteHeightTwips;
    m_noteShown = noteShown;
    // Hidden, the note box and its bar stay bound to the section; the page takes their room.
    const int note = Twips::toPixelsY(noteHeightTwips);
    m_note->setVisible(noteShown);
    bar()->setVisible(noteShown);
    if (!noteShown) {
        refresh(); // the page takes the room now, not at the next layout pass
        // Kept at its height for when it comes back.
        m_note->resize(m_note->width(), note);
        return;
    }
    const int page = contentsRect().height() - handleWidth() - note;
    // Too small for the note box and any page: the pane stays as it was.
    if (page < 0 || note < 0)
        return;
    setSizes({page, note});
}

void NotePane::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    arrange(m_noteHeight, m_noteShown);
}

bool NotePane::event(QEvent* event) {
    const bool handled = QSplitter::event(event);
    // The splitter shares its room out afresh when it is shown and when its panes change their
    // size hints; the note box keeps the height it was given.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        arrange(m_noteHeight, m_noteShown);
    return handled;
}
