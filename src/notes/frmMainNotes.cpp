// The note pane of the main window: the note box bound to the note field of the current
// section, the splitter bar above it and the View menu's "&Note Window" toggle.
#include "app/Globals.h"
#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "platform/Sqlite.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "reader/frmMain.h"

#include <QCursor>
#include <QHash>
#include <cmath>
#include <limits>

namespace {
// Which record the box was filled from and the text it was filled with, kept on the box itself
// so that an edit is only ever written to its own record.
const char* const noteRecordProperty = "orrindelNoteRecord";
const char* const noteLoadedProperty = "orrindelNoteLoaded";

std::int16_t toInt16(double value) {
    // Rounds half to even, as the old integer conversion did; out-of-range drags stay in range.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return std::int16_t(rounded);
}

// Notes whose write failed, by record: shown again when their section comes back and tried
// again when it is left, and once more at exit, so that the typed text is never dropped.
QHash<Recordset::Bookmark, QString> unsavedNotes;

QString errorText(const std::exception& e) {
    if (const auto* book = dynamic_cast<const BookError*>(&e))
        return book->description();
    return QString::fromStdString(e.what());
}
} // namespace

void frmMain::BindNote() {
    noteState = NoteState{};
    unsavedNotes.clear();
    // A multi-line box with a vertical scroll bar only: lines wrap at the box's width.
    txtNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNote->setProperty(noteRecordProperty, QVariant());
    connect(txtNote, &QPlainTextEdit::textChanged, this, [this] {
        if (!noteState.loading)
            noteState.dirty = true;
    });
    connect(&book(), &Recordset::aboutToLeave, this, [this] { WritePendingNote(); });
    connect(&book(), &Recordset::repositioned, this, [this] {
        // Composing a page walks the recordset and comes back to the section it began with.
        if (WritingPage)
            return;
        Recordset& rs = book();
        QVariant record;
        QString note;
        try {
            if (rs.hasCurrent()) {
                record = rs.bookmark();
                note = rs.field("note").toString();
            }
        } catch (const std::exception& e) {
            // The record cannot be read: show no note rather than a wrong one.
            record = QVariant();
            note.clear();
            ui().message(errorText(e), MsgIcon::None);
        }
        // Still the same record (a find that found nothing, a redraw): keep what the reader is
        // typing, and the caret where it is.
        if (record.isValid() && record == txtNote->property(noteRecordProperty) &&
            (noteState.dirty || note == txtNote->property(noteLoadedProperty).toString()))
            return;
        const auto kept =
            record.isValid() ? unsavedNotes.constFind(record.toLongLong()) : unsavedNotes.cend();
        noteState.loading = true;
        txtNote->setText(kept != unsavedNotes.cend() ? *kept : note);
        noteState.loading = false;
        noteState.dirty = kept != unsavedNotes.cend();
        txtNote->setProperty(noteRecordProperty, record);
        txtNote->setProperty(noteLoadedProperty, note);
        // Without a current record there is nothing to write a note to.
        txtNote->setReadOnly(!record.isValid());
    });
}

namespace {
// The note in the box, written to its own record while that record is current.
bool writeBoxNote(frmMain& main) {
    if (!main.noteState.dirty)
        return true;
    const QVariant record = main.txtNote->property(noteRecordProperty);
    if (!record.isValid()) {
        main.noteState.dirty = false;
        return true;
    }
    QString note = main.txtNote->text();
    if (note.isEmpty()) {
        // A cleared note is stored as one space, however the box was left.
        main.noteState.loading = true;
        main.txtNote->setText(" ");
        main.noteState.loading = false;
        note = " ";
    }
    if (note == main.txtNote->property(noteLoadedProperty).toString()) {
        main.noteState.dirty = false;
        unsavedNotes.remove(record.toLongLong());
        return true;
    }
    try {
        Recordset& rs = main.book();
        // Composing a page walks past the following sections and comes back: the note is
        // written while its own section is current, never to another one.
        if (!rs.hasCurrent() || QVariant(rs.bookmark()) != record)
            return false;
        rs.setNote(note);
        unsavedNotes.remove(record.toLongLong());
        main.txtNote->setProperty(noteLoadedProperty, note);
        main.noteState.dirty = false;
        return true;
    } catch (const std::exception& e) {
        // Still pending: while the section stays (a redraw), the next leave and the end of
        // the program try again, and say so again if it fails; kept for when it comes back.
        unsavedNotes.insert(record.toLongLong(), note);
        ui().message(QStringLiteral("Your note could not be saved:\r\n\r\n") + errorText(e),
                     MsgIcon::Exclamation);
        return false;
    }
}

// Writes the kept notes of sections other than the one in the box; the first failure's text.
QString writeUnsavedNotes(BookDatabase* database, const QVariant& inBox) {
    QString failure;
    for (auto it = unsavedNotes.begin(); it != unsavedNotes.end();) {
        if (inBox.isValid() && it.key() == inBox.toLongLong()) {
            ++it;
            continue;
        }
        try {
            if (!database)
                throw BookError(QStringLiteral("No book is open."));
            SqliteStatement update(database->sqlite(),
                                   QStringLiteral("UPDATE tblMain SET note = ? WHERE rowid = ?"));
            update.bind(1, QVariant(it.value()));
            update.bind(2, QVariant(it.key()));
            update.step();
            it = unsavedNotes.erase(it);
        } catch (const std::exception& e) {
            if (failure.isEmpty())
                failure = errorText(e);
            ++it;
        }
    }
    return failure;
}
} // namespace

bool frmMain::WritePendingNote() {
    const bool written = writeBoxNote(*this);
    // At exit the notes kept from failed writes get a last try; the reader hears of a failure
    // once, whichever note it was.
    if (m_unloaded && !unsavedNotes.isEmpty()) {
        const QString failure =
            writeUnsavedNotes(m_database.get(), txtNote->property(noteRecordProperty));
        if (written && !failure.isEmpty())
            ui().message(QStringLiteral("Your note could not be saved:\r\n\r\n") + failure,
                         MsgIcon::Exclamation);
    }
    return written;
}

void frmMain::txtNote_Guard() {
    if (txtNote->isReadOnly())
        return;
    if (txtNote->text().isEmpty())
        txtNote->setText(" "); // not loading: counts as the reader's edit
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
