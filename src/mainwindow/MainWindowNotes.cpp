// The note pane: the note box bound to the note of the current section through the session,
// the bar above it that sets its height, the "&Note Window" toggle and the note search.
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "notes/NoteSearchDialog.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"

#include <QAction>
#include <cmath>
#include <limits>

namespace {
std::int16_t toInt16(double value) {
    // Rounds half to even; out-of-range drags stay in range.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return std::int16_t(rounded);
}

// The note box keeps at least this many twips, and leaves the page at least as many.
constexpr double NoteLimit = 500;
} // namespace

void MainWindow::bindNote() {
    // A multi-line box with a vertical scroll bar only: lines wrap at the box's width.
    m_note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NoteBinding& note = m_session.notes();
    connect(m_note, &QPlainTextEdit::textChanged, this, [this, &note] {
        if (!m_fillingNote)
            note.edit(m_note->text());
    });
    connect(&m_session, &ReadingSession::noteChanged, m_note, [this](const QString& text) {
        m_fillingNote = true;
        m_note->setText(text);
        m_fillingNote = false;
    });
    // Without a current record there is nothing to write a note to.
    connect(&m_session, &ReadingSession::noteEditableChanged, m_note,
            [this](bool editable) { m_note->setReadOnly(!editable); });
    m_note->setReadOnly(!note.editable());
}

void MainWindow::toggleNoteWindow() {
    m_preferences.viewNote = !m_preferences.viewNote;
    m_noteWindowAction->setChecked(m_preferences.viewNote);
    layOut();
}

// Tools > "&Find Your Note...": the note box is shown first.
void MainWindow::findYourNote() {
    if (!m_preferences.viewNote)
        toggleNoteWindow();
    showNoteSearch();
}

void MainWindow::showNoteSearch() {
    const bool created = !m_noteSearch;
    if (created) {
        m_noteSearch = new NoteSearchDialog(m_session, m_ui, this);
        connect(m_noteSearch, &NoteSearchDialog::noteSelectionRequested, this,
                [this](int start, int length) {
                    activateWindow();
                    m_note->setFocus();
                    m_note->select(start, length);
                });
    }
    bringToFront(m_noteSearch);
    if (created) {
        m_noteSearch->placeAtTopRight();
        m_noteSearch->focusSearchText();
    }
}

// While the left button is down the bar follows the mouse, drawn over both boxes, and the note
// height follows it unclamped; the pointer is the sizing arrow on every move.
void MainWindow::dragNoteBar(Qt::MouseButtons buttons, double yTwips) {
    m_noteBar->setCursor(Qt::SizeVerCursor);
    if (buttons & Qt::LeftButton) {
        m_page->lower();
        m_note->lower();
        m_noteBar->raise();
        const double top = Twips::fromPixelsY(m_noteBar->y()) + yTwips;
        m_noteBar->move(m_noteBar->x(), Twips::toPixelsY(top));
        m_preferences.noteHeight = toInt16(Twips::fromPixelsY(m_notePane->height()) -
                                           Twips::fromPixelsY(m_page->y()) - top);
    }
}

// The left button's release clamps the height, lays the pane out and gives the note the focus.
void MainWindow::releaseNoteBar(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    keepNoteHeightInPane();
    m_noteBar->unsetCursor();
    layOut();
    m_note->setFocus();
}

// Up or Down on the focused bar: the note grows or shrinks, within the pane's limits, and the
// focus stays on the bar for the next press.
void MainWindow::moveNoteBarBy(double yTwips) {
    m_preferences.noteHeight = toInt16(m_preferences.noteHeight - yTwips);
    keepNoteHeightInPane();
    layOut();
}

void MainWindow::keepNoteHeightInPane() {
    const double paneHeight = Twips::fromPixelsY(m_notePane->height());
    if (m_preferences.noteHeight < NoteLimit)
        m_preferences.noteHeight = std::int16_t(NoteLimit);
    if (m_preferences.noteHeight > paneHeight - NoteLimit)
        m_preferences.noteHeight = toInt16(paneHeight - NoteLimit);
}
