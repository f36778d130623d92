#include "mainwindow/NotePane.h"

#include "mainwindow/DesignFont.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double BarHeight = 195;
constexpr double SideMargin = 50;
constexpr double TopMargin = 150;
// The page text ends 1.5 times its top margin above the bottom of the pane.
constexpr double BottomMargin = 1.5 * TopMargin - TopMargin;
// The note box keeps at least this many twips, and leaves the page text at least as many.
constexpr double NoteLimit = 500;

// Rounds half to even; out-of-range heights stay in range.
int toInt16(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return int(rounded);
}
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
    return QSize(0, heightForFont());
}

// Its design height, or at a larger font as much as its caption needs.
int NoteBar::heightForFont() const {
    const int design = Twips::toPixelsY(BarHeight);
    if (fontGrowth(this) == 1)
        return design;
    return std::max(design, fontMetrics().height() + 4);
}

void NoteBar::changeEvent(QEvent* event) {
    QSplitterHandle::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        splitter()->setHandleWidth(heightForFont());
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

// The sizing arrow from the first move over the bar on, with or without a button.
void NoteBar::mouseMoveEvent(QMouseEvent* event) {
    setCursor(Qt::SizeVerCursor);
    QSplitterHandle::mouseMoveEvent(event);
}

// Only the left button ends a drag; another button leaves the bar where the moves put it.
void NoteBar::mouseReleaseEvent(QMouseEvent* event) {
    QSplitterHandle::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        unsetCursor();
        emit dragEnded();
    }
}

NotePane::NotePane(QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_page(newPageBox()), m_note(newNoteBox()) {
    setObjectName("famHidden");
    setFrameShape(QFrame::NoFrame);
    setChildrenCollapsible(false);
    setOpaqueResize(true);
    setHandleWidth(Twips::toPixelsY(BarHeight));
    setContentsMargins(Twips::toPixelsX(SideMargin), Twips::toPixelsY(TopMargin),
                       Twips::toPixelsX(SideMargin), Twips::toPixelsY(BottomMargin));
    // The boxes take the heights the note rules give them, however small: their scroll bars
    // still reach all of their text.
    for (TextBox* box : {m_page, m_note}) {
        box->setMinimumSize(1, 1);
        addWidget(box);
    }
    // The splitter names its handles after their panes; the bar has its own name.
    bar()->setObjectName("cmdBar");
    // A taller window gives the page text the room; the note box keeps its height.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);

    connect(this, &QSplitter::splitterMoved, this, [this](int position) { followBar(position); });
    connect(bar(), &NoteBar::dragEnded, this, &NotePane::endDrag);
    connect(bar(), &NoteBar::keyMoved, this, &NotePane::moveBarBy);
    m_note->installEventFilter(this);
    m_note->viewport()->installEventFilter(this);
}

TextBox* NotePane::newPageBox() {
    auto* page = new TextBox;
    page->setObjectName("txtMain");
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control; the page is read, not typed into.
    page->setTabChangesFocus(true);
    page->setAccessibleName(tr("Page text"));
    page->setAccessibleDescription(tr("The sections of the current page"));
    return page;
}

// The note box, as the reader first sees it.
TextBox* NotePane::newNoteBox() {
    auto* note = new TextBox;
    note->setObjectName("txtNote");
    // A multi-line box with a vertical scroll bar only: lines wrap at the box's width.
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on, as in every box of the window: a reader walking the window with Tab never
    // writes a tab into a note.
    note->setTabChangesFocus(true);
    note->setText(tr("Enter Your Note Here\r\n"));
    note->setAccessibleName(tr("Note"));
    note->setAccessibleDescription(tr("Your note on the current section"));
    return note;
}

NoteBar* NotePane::bar() const {
    return static_cast<NoteBar*>(handle(1));
}

// The splitter makes a handle for each pane; the first, above the page, is never shown. Only the
// one between the page and the note is the bar, so that a reader hears of one bar.
QSplitterHandle* NotePane::createHandle() {
    if (!m_firstHandleMade) {
        m_firstHandleMade = true;
        return QSplitter::createHandle();
    }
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
    if (note < 0)
        return;
    // Too small for the note box and any page: the splitter shares out what room there is,
    // the boxes side by side, never over each other.
    const int page = std::max(1, contentsRect().height() - handleWidth() - note);
    setSizes({page, note});
}

// While the bar is dragged, the note height follows it, unclamped: the pane's height less the
// page's top and the bar's.
void NotePane::followBar(int barTop) {
    m_dragging = true;
    setNoteHeight(Twips::fromPixelsY(height()) - Twips::fromPixelsY(m_page->y()) -
                  Twips::fromPixelsY(barTop));
}

// The release keeps the height within the pane, lays the pane out again from it and gives the
// note the focus.
void NotePane::endDrag() {
    m_dragging = false;
    keepNoteHeightInPane();
    arrange(m_noteHeight, m_noteShown);
    m_note->setFocus();
}

// Up or Down on the focused bar: the note grows or shrinks, within the pane's limits, and the
// focus stays on the bar for the next press.
void NotePane::moveBarBy(double yTwips) {
    setNoteHeight(m_noteHeight - yTwips);
    keepNoteHeightInPane();
    arrange(m_noteHeight, m_noteShown);
}

void NotePane::setNoteHeight(double twips) {
    m_noteHeight = toInt16(twips);
    emit noteHeightChanged(int(m_noteHeight));
}

// At least 500 twips of note, and at least 500 of page text above the bar.
void NotePane::keepNoteHeightInPane() {
    const double room =
        Twips::fromPixelsY(contentsRect().height()) - Twips::fromPixelsY(handleWidth());
    if (m_noteHeight < NoteLimit)
        setNoteHeight(NoteLimit);
    if (m_noteHeight > room - NoteLimit)
        setNoteHeight(room - NoteLimit);
}

void NotePane::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    arrange(m_noteHeight, m_noteShown);
}

bool NotePane::event(QEvent* event) {
    const bool handled = QSplitter::event(event);
    // The splitter shares its room out afresh when it is shown and when its panes change their
    // size hints; the note box keeps the height it was given.
    if (!m_dragging && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        arrange(m_noteHeight, m_noteShown);
    return handled;
}

bool NotePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_note && event->type() == QEvent::FocusOut)
        emit noteLeft();
    else if ((event->type() == QEvent::MouseButtonPress ||
              event->type() == QEvent::MouseButtonRelease) &&
             (watched == m_note || watched == m_note->viewport()))
        emit noteClicked();
    return QSplitter::eventFilter(watched, event);
}
