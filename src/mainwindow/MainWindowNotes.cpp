// The note pane's wiring: the note box bound to the note of the current section through the
// session, the height the bar gives it, the "&Note Window" toggle and the note search.
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "notes/NoteSearchDialog.h"
#include "platform/TextBox.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"

#include <QAction>

namespace {
// The longest note the reader may make: a paste that would pass it is refused, never cut.
constexpr qsizetype LongestNote = 100'000'000;
} // namespace

void MainWindow::bindNote() {
    NoteBinding& note = m_session.notes();
    m_note->setMaxLength(LongestNote);
    connect(m_note, &TextBox::insertionRefused, this, [this](qsizetype length) {
        m_ui.message(tr("The note would be %L1 characters long, and a note holds at most %L2 "
                        "characters: nothing was added to it.")
                         .arg(length)
                         .arg(LongestNote),
                     MsgIcon::Exclamation);
    });
    connect(m_note, &TextBox::edited, &m_session, [this, &note] {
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
    // Leaving the box applies the single-space rule, then the note is written; a click in it
    // applies the rule alone.
    connect(m_notePane, &NotePane::noteLeft, &m_session, [&note] { note.boxLeft(); });
    connect(m_notePane, &NotePane::noteClicked, &m_session,
            [&note] { note.applySingleSpaceRule(); });
    // The height the reader gives the note box, by the bar.
    connect(m_notePane, &NotePane::noteHeightChanged, this,
            [this](int twips) { m_preferences.setNoteHeight(std::int16_t(twips)); });
}

void MainWindow::toggleNoteWindow() {
    m_preferences.setViewNote(!m_preferences.values().viewNote);
    m_noteWindowAction->setChecked(m_preferences.values().viewNote);
    layOut();
}

// Tools > "&Find Your Note...": the note box is shown first.
void MainWindow::findYourNote() {
    if (!m_preferences.values().viewNote)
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
