/*
 * Feeds the history from three sources and shows it. Typed notes arrive through the noteStored
 * signal, imports run inside keepImport(), and restore() writes an old version back to the book;
 * all three end in the private keep(), which lets no SqliteError out. showHistory() lists the
 * versions that differ from the current note in a window, whose restoreRequested signal leads back
 * to restore().
 */
#include "notes/NoteHistoryFeature.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "notes/NoteHistoryWindow.h"
#include "notes/NotesTransfer.h"
#include "platform/Sqlite.h"
#include "platform/Ui.h"
#include "reading/ReadingSession.h"
#include "reading/UnsavedNotes.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

namespace {
// The bookmark is matched against the rowid of tblMain, while the history is keyed by the
// section's ID, hence this lookup.
std::optional<qint64> sectionId(SqliteDatabase& book, Recordset::Bookmark record) {
    SqliteStatement select(book, QStringLiteral("SELECT ID FROM tblMain WHERE rowid = ?"));
    select.bind(1, record);
    if (!select.step())
        return std::nullopt;
    return select.columnInt64(0);
}

QString noteOf(SqliteDatabase& book, qint64 id) {
    SqliteStatement select(book, QStringLiteral("SELECT note FROM tblMain WHERE ID = ?"));
    select.bind(1, id);
    return select.step() ? select.column(0).toString() : QString();
}
} // namespace

NoteHistoryFeature::NoteHistoryFeature(ReadingSession& session, Ui& ui, QWidget* parent,
                                       const QString& historyFile)
    : QObject(parent), m_session(session), m_ui(ui), m_parent(parent), m_history(historyFile) {
    connect(&m_session.notes(), &NoteBinding::noteStored, this, &NoteHistoryFeature::noteStored);
}

NoteHistoryFeature::~NoteHistoryFeature() = default;

QString NoteHistoryFeature::bookKey() const {
    BookDatabase* book = m_session.database();
    return book ? bookIdentity(book->path()) : QString();
}

void NoteHistoryFeature::keep(qint64 id, const QString& before, const QString& after,
                              NoteHistory::Origin origin) {
    // An SqliteError ends here, so restore() still reports success and keepImport() goes on to the
    // next note.
    try {
        m_history.keep(bookKey(), id, before, after, origin);
    } catch (const SqliteError& e) {
        // The note is in the book all the same; saying so once is enough.
        if (m_failureTold)
            return;
        // Set before the message is queued, so that a run of failures, such as an import of 200
        // notes, leads to one message.
        m_failureTold = true;
        // Told once the write of the note is over, never from inside it.
        const QString text = tr("The history of your notes could not be written: %1\r\n\r\n"
                                "Your notes are still saved in the book.")
                                 .arg(e.description());
        QTimer::singleShot(0, this, [this, text] { m_ui.message(text, MsgIcon::Exclamation); });
    }
}

void NoteHistoryFeature::noteStored(Recordset::Bookmark record, const QString& before,
                                    const QString& after) {
    BookDatabase* book = m_session.database();
    if (!book)
        return;
    std::optional<qint64> id;
    try {
        id = sectionId(book->sqlite(), record);
    } catch (const SqliteError&) {
        // The book cannot be read just now: this version goes without a history.
    }
    if (id)
        keep(*id, before, after, NoteHistory::Origin::Typed);
}

int NoteHistoryFeature::keepImport(const NotesImportPlan& plan, bool keepOwnWhereBoth,
                                   const std::function<int()>& write) {
    BookDatabase* book = m_session.database();
    QHash<qint64, QString> replaced;
    // The notes about to be overwritten are read before write() runs, while the book still holds
    // them. With keepOwnWhereBoth the map stays empty, so the second loop below records nothing.
    if (book && !keepOwnWhereBoth)
        for (auto it = plan.conflicting.cbegin(); it != plan.conflicting.cend(); ++it)
            replaced.insert(it.key(), noteOf(book->sqlite(), it.key()));
    const int taken = write();
    for (auto it = plan.onlyOther.cbegin(); it != plan.onlyOther.cend(); ++it)
        keep(it.key(), QString(), it.value(), NoteHistory::Origin::Other);
    for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
        keep(it.key(), it.value(), plan.conflicting.value(it.key()), NoteHistory::Origin::Other);
    return taken;
}

void NoteHistoryFeature::showHistory() {
    Recordset& book = m_session.book();
    if (!m_session.database() || !book.hasCurrent())
        return;
    // What the reader has typed is a version too.
    m_session.writePendingNote();
    std::vector<NoteVersion> earlier;
    try {
        const qint64 id = book.field(QStringLiteral("ID")).toLongLong();
        // Every version equal to the current note is left out, older ones too: with A, B, A kept
        // and A current, only B is listed.
        const QString current = m_session.notes().text();
        for (NoteVersion& version : m_history.versions(bookKey(), id))
            if (version.text != current)
                earlier.push_back(std::move(version));
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::Exclamation);
        return;
    } catch (const SqliteError& e) {
        m_ui.message(tr("The history of your notes could not be read: %1").arg(e.description()),
                     MsgIcon::Exclamation);
        return;
    }
    // Closing also deletes the old window, and the QPointer turns null by itself once that has
    // happened.
    if (m_window)
        m_window->close();
    m_window = new NoteHistoryWindow(std::move(earlier), m_parent);
    connect(m_window, &NoteHistoryWindow::restoreRequested, this, [this](const QString& text) {
        // The window stays open when the restore fails, so the reader can try again.
        if (restore(text))
            m_window->close();
    });
    m_window->open();
}

bool NoteHistoryFeature::restore(const QString& text) {
    Recordset& book = m_session.book();
    try {
        // What is still being typed goes to the book first, so that it becomes the replaced note
        // and is kept; if it cannot be written, nothing is restored.
        if (!m_session.writePendingNote())
            return false;
        const Recordset::Bookmark record = book.bookmark();
        const qint64 id = book.field(QStringLiteral("ID")).toLongLong();
        // Read ahead of setNote(), since keep() needs the text that is about to be replaced.
        const QString before = book.field(QStringLiteral("note")).toString();
        book.setNote(record, text);
        // Reached only when setNote() did not throw, so a refused text is not recorded as a
        // version.
        keep(id, before, text, NoteHistory::Origin::Other);
    } catch (const BookError& e) {
        m_ui.message(tr("Your note could not be saved:\r\n\r\n") + e.description(),
                     MsgIcon::Exclamation);
        return false;
    }
    // The note box shows the restored note.
    m_session.notes().followCurrentRecord();
    return true;
}
