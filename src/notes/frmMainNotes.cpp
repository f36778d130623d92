// The note pane of the main window: the note box bound to the note field of the current
// section, the splitter bar above it and the View menu's "&Note Window" toggle.
#include "mainwindow/NotePane.h"
#include "notes/NoteSearchDialog.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"

#include <QCursor>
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
} // namespace

void frmMain::BindNote() {
    // A multi-line box with a vertical scroll bar only: lines wrap at the box's width.
    txtNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NoteBinding& note = m_session.notes();
    connect(txtNote, &QPlainTextEdit::textChanged, this, [this, &note] {
        if (!m_fillingNote)
            note.edit(txtNote->text());
    });
    connect(&m_session, &ReadingSession::noteChanged, txtNote, [this](const QString& text) {
        m_fillingNote = true;
        txtNote->setText(text);
        m_fillingNote = false;
    });
    // Without a current record there is nothing to write a note to.
    connect(&m_session, &ReadingSession::noteEditableChanged, txtNote,
            [this](bool editable) { txtNote->setReadOnly(!editable); });
    txtNote->setReadOnly(!note.editable());
}

void frmMain::txtNote_Guard() {
    m_session.notes().applySingleSpaceRule();
}

void frmMain::ToggleNoteWindow() {
    m_preferences.viewNote = !m_preferences.viewNote;
    mnuView[2]->setChecked(m_preferences.viewNote);
    Form_Resize();
}

void frmMain::cmdBar_MouseMove(Qt::MouseButtons buttons, double yTwips) {
    cmdBar->setCursor(Qt::SizeVerCursor);
    if (buttons & Qt::LeftButton) {
        // The bar is drawn over both boxes while it moves.
        txtMain->lower();
        txtNote->lower();
        cmdBar->raise();
        const double top = Twips::fromPixelsY(cmdBar->y()) + yTwips;
        cmdBar->move(cmdBar->x(), Twips::toPixelsY(top));
        m_preferences.noteHeight = toInt16(Twips::fromPixelsY(famHidden->height()) -
                                           Twips::fromPixelsY(txtMain->y()) - top);
    }
    cmdBar->setCursor(Qt::SizeVerCursor);
}

void frmMain::cmdBar_MouseUp(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    const double frameHeight = Twips::fromPixelsY(famHidden->height());
    if (m_preferences.noteHeight < 500)
        m_preferences.noteHeight = 500;
    if (m_preferences.noteHeight > frameHeight - 500)
        m_preferences.noteHeight = toInt16(frameHeight - 500);
    cmdBar->unsetCursor();
    Form_Resize();
    txtNote->setFocus();
}

void frmMain::ShowNoteSearch() {
    const bool created = !m_noteSearch;
    if (created) {
        m_noteSearch = new NoteSearchDialog(m_session, ui(), this);
        connect(m_noteSearch, &NoteSearchDialog::noteSelectionRequested, this,
                [this](int start, int length) {
                    activateWindow();
                    txtNote->setFocus();
                    txtNote->select(start, length);
                });
    }
    bringToFront(m_noteSearch);
    if (created) {
        m_noteSearch->placeAtTopRight();
        m_noteSearch->focusSearchText();
    }
}
