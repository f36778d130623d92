#include "reading/NoteBinding.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "platform/Sqlite.h"
#include "platform/Ui.h"

#include <QCoreApplication>

namespace {
const QString OneSpace = QStringLiteral(" ");
const QString Crlf = QStringLiteral("\r\n");

QString errorText(const std::exception& e) {
    if (const auto* book = dynamic_cast<const BookError*>(&e))
        return book->description();
    return QString::fromStdString(e.what());
}

QString notSavedMessage(const QString& reason) {
    return NoteBinding::tr("Your note could not be saved:\r\n\r\n") + reason;
}

// A write transaction that another program cannot slip into between the check and the write;
// rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(SqliteDatabase& db) : m_db(db) {
        m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~WriteTransaction() {
        if (m_open) {
            try {
                m_db.exec(QStringLiteral("ROLLBACK"));
            } catch (const SqliteError&) {
                // A failed statement may have ended the transaction already.
            }
        }
    }
    void commit() {
        m_db.exec(QStringLiteral("COMMIT"));
        m_open = false;
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

private:
    SqliteDatabase& m_db;
    bool m_open = true;
};

QString noteInBook(SqliteDatabase& db, Recordset::Bookmark record) {
    SqliteStatement select(db, QStringLiteral("SELECT note FROM tblMain WHERE rowid = ?"));
    select.bind(1, record);
    if (!select.step())
        throw BookError(QCoreApplication::translate("Recordset", "Record is deleted."));
    return select.column(0).toString();
}

bool isBlank(const QString& note) {
    return note.trimmed().isEmpty();
}

// Both notes in one: the book's first, then the reader's after an empty line.
QString joinedNotes(const QString& inBook, const QString& mine) {
    if (isBlank(inBook))
        return mine;
    if (isBlank(mine))
        return inBook;
    return inBook + Crlf + Crlf + mine;
}

// The start of a note, short enough for a question.
QString preview(const QString& note) {
    constexpr int Length = 300;
    if (note.size() <= Length)
        return note;
    QString start = note.left(Length);
    if (start.back().isHighSurrogate())
        start.chop(1);
    return start + QStringLiteral("...");
}

enum ChangedNoteAnswer { KeepBooks, KeepMine, KeepBoth };

QString endedWhileAskingText() {
    return NoteBinding::tr("the program was ended while it asked which note to keep");
}
} // namespace

NoteBinding::NoteBinding(Recordset& book, Ui& ui, QObject* parent)
    : QObject(parent), m_book(book), m_ui(ui) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { writeEdited(Telling::OncePerFailure); });
    m_retryTimer.setInterval(RetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &NoteBinding::retryKept);
}

void NoteBinding::edit(const QString& text) {
    m_text = text;
    m_dirty = true;
    m_saveTimer.start();
}

void NoteBinding::boxLeft() {
    applySingleSpaceRule();
    // A message box that tells of a failure takes the focus from the box too: that second
    // leave stays silent.
    writeEdited(Telling::OncePerFailure);
}

void NoteBinding::applySingleSpaceRule() {
    if (editable() && m_text.isEmpty()) {
        edit(OneSpace);
        emit textReplaced(m_text);
    }
}

void NoteBinding::replaceText(const QString& text) {
    m_text = text;
    emit textReplaced(m_text);
}

void NoteBinding::keepEdit() {
    if (!m_dirty || !m_record)
        return;
    if (m_text.isEmpty())
        replaceText(OneSpace); // a cleared note is stored as one space, however the box was left
    if (m_text == m_loaded) {
        m_dirty = false;
        m_kept.remove(*m_record);
        return;
    }
    m_kept.insert(*m_record, {m_section, m_loaded, m_text});
}

void NoteBinding::followCurrentRecord() {
    std::optional<Recordset::Bookmark> record;
    QString note;
    qint64 section = 0;
    try {
        if (m_book.hasCurrent()) {
            record = m_book.bookmark();
            note = m_book.field(QStringLiteral("note")).toString();
            section = m_book.field(QStringLiteral("ID")).toLongLong();
        }
    } catch (const std::exception& e) {
        // The record cannot be read: show no note rather than a wrong one.
        record.reset();
        note.clear();
        m_ui.message(errorText(e), MsgIcon::None);
    }
    // Still the same record: keep what the reader is typing, and the caret where it is.
    if (record && record == m_record && (m_dirty || note == m_loaded))
        return;
    if (record != m_record) {
        // Whatever moved the book, an edit that is not in it yet stays with its section.
        keepEdit();
        if (!m_kept.isEmpty() && !m_retryTimer.isActive())
            m_retryTimer.start();
        m_failureTold = false;
    }
    const auto kept = record ? m_kept.constFind(*record) : m_kept.cend();
    const bool wasEditable = editable();
    m_record = record;
    m_section = section;
    m_dirty = kept != m_kept.cend();
    // A kept note is checked, when written, against the note it began from.
    m_loaded = m_dirty ? kept->before : note;
    replaceText(m_dirty ? kept->text : note);
    // Without a current record there is nothing to write a note to.
    if (editable() != wasEditable)
        emit editableChanged(editable());
}

void NoteBinding::store(Recordset::Bookmark record, const QString& note) {
    m_book.setNote(record, note);
}

void NoteBinding::writeChecked(Recordset::Bookmark record, Unsaved& note) {
    BookDatabase* database = m_book.database();
    if (!database)
        throw BookError(QCoreApplication::translate("Recordset", "No book is open."));
    SqliteDatabase& db = database->forWriting();
    for (;;) {
        QString inBook;
        {
            WriteTransaction transaction(db);
            inBook = noteInBook(db, record);
            if (inBook == note.before || inBook == note.text) {
                if (inBook != note.text)
                    store(record, note.text);
                transaction.commit();
                if (inBook != note.text)
                    emit noteStored(record, inBook, note.text);
                note.before = note.text;
                return;
            }
        } // rolled back: nobody waits for the book while the reader chooses
        m_writing = true;
        const int answer = m_ui.choose(
            tr("Another program has changed the note of section %1 in the book since you began "
               "to change it here.\r\n\r\nThe note in the book:\r\n%2\r\n\r\nYour note:\r\n%3"
               "\r\n\r\nWhich note do you want to keep?")
                .arg(note.section)
                .arg(preview(inBook), preview(note.text)),
            MsgIcon::Question,
            {tr("Keep the &Book's Note"), tr("Keep &My Note"), tr("Keep B&oth, Joined")}, KeepBoth);
        m_writing = false;
        if (m_endedWhileAsking) {
            // The end of the run has kept the note as it was: the answer writes nothing now.
            m_endedWhileAsking = false;
            throw BookError(endedWhileAskingText());
        }
        note.before = inBook;
        if (answer == KeepBooks) {
            note.text = inBook;
            return;
        }
        if (answer == KeepBoth)
            note.text = joinedNotes(inBook, note.text);
        // Checked again: the book may have changed while the reader chose.
    }
}

void NoteBinding::writeKeptNote(Recordset::Bookmark record) {
    Unsaved note = m_kept.value(record);
    const QString tried = note.text;
    writeChecked(record, note);
    m_kept.remove(record);
    m_failureTold = false;
    if (m_record != record)
        return;
    // The box shows that note: it now begins from what is in the book.
    m_loaded = note.text;
    if (m_text == tried || !m_dirty) {
        m_dirty = false;
        if (m_text != note.text)
            replaceText(note.text);
    }
}

void NoteBinding::tellFailure(const QString& reason, Telling telling) {
    if (!m_retryTimer.isActive())
        m_retryTimer.start();
    if (telling == Telling::OncePerFailure && m_failureTold)
        return;
    m_failureTold = true;
    m_ui.message(notSavedMessage(reason), MsgIcon::Exclamation);
}

void NoteBinding::retryKept() {
    if (m_writing)
        return; // the reader is choosing: the next try comes after
    writeKept();
    if (m_kept.isEmpty())
        m_retryTimer.stop();
}

bool NoteBinding::writeEdited() {
    return writeEdited(Telling::Always);
}

bool NoteBinding::writeEdited(Telling telling) {
    m_saveTimer.stop();
    if (!m_dirty)
        return true;
    if (!m_record) {
        m_dirty = false;
        return true;
    }
    const bool sectionLeft = !m_book.hasCurrent() || m_book.bookmark() != *m_record;
    const auto kept = m_kept.constFind(*m_record);
    const bool keptAsItIs = kept != m_kept.cend() && kept->text == m_text;
    keepEdit();
    if (!m_dirty)
        return true;
    // Composing a page or a page search walks past the section: one failed write is enough, the
    // retry comes by the clock.
    if ((sectionLeft && keptAsItIs) || m_writing)
        return false;
    try {
        writeKeptNote(*m_record);
    } catch (const std::exception& e) {
        // Kept: while the section stays (a redraw), the next leave and the end of the run try
        // again, and say so again if it fails; shown again when the section comes back.
        tellFailure(errorText(e), telling);
        return false;
    }
    if (!m_kept.isEmpty())
        QTimer::singleShot(0, this, &NoteBinding::retryKept);
    return !m_dirty;
}

QString NoteBinding::writeKept() {
    const QList<Recordset::Bookmark> records = m_kept.keys();
    for (const Recordset::Bookmark record : records) {
        if (!m_kept.contains(record))
            continue;
        try {
            writeKeptNote(record);
        } catch (const std::exception& e) {
            // The book refuses writes now (locked, read-only): the other notes would wait for
            // the same lock in turn, and the window with them.
            return errorText(e);
        }
    }
    return QString();
}

QList<NoteBinding::Unsaved> NoteBinding::writeAll(QString* reason) {
    m_saveTimer.stop();
    keepEdit();
    QString failure;
    if (m_writing) {
        failure = endedWhileAskingText();
        m_endedWhileAsking = true;
    } else
        failure = writeKept();
    if (m_kept.isEmpty())
        m_retryTimer.stop();
    if (reason)
        *reason = failure;
    return m_kept.values();
}

std::optional<QList<NoteBinding::Unsaved>> NoteBinding::takeUnsaved(const QList<Unsaved>& notes) {
    QList<Unsaved> missing;
    QList<std::pair<Recordset::Bookmark, Unsaved>> found;
    BookDatabase* database = m_book.database();
    try {
        if (!database)
            throw BookError(QCoreApplication::translate("Recordset", "No book is open."));
        SqliteStatement find(database->sqlite(),
                             QStringLiteral("SELECT rowid FROM tblMain WHERE ID = ?"));
        for (const Unsaved& note : notes) {
            find.bind(1, note.section);
            if (find.step())
                found.append({find.columnInt64(0), note});
            else
                missing.append(note);
            find.reset();
        }
    } catch (const std::exception& e) {
        m_ui.message(notSavedMessage(errorText(e)), MsgIcon::Exclamation);
        return std::nullopt;
    }
    for (const auto& [record, note] : found) {
        const auto kept = m_kept.find(record);
        if (kept == m_kept.end())
            m_kept.insert(record, note);
        else if (kept->text != note.text)
            // Two runs each left a note for this section: neither is dropped.
            kept->text = joinedNotes(kept->text, note.text);
    }
    const QString failure = writeKept();
    if (!failure.isEmpty())
        tellFailure(failure, Telling::Always);
    // The box shows the kept note of its section, as when the section comes back.
    if (m_record && !m_dirty) {
        const auto kept = m_kept.constFind(*m_record);
        if (kept != m_kept.cend()) {
            m_dirty = true;
            m_loaded = kept->before;
            replaceText(kept->text);
        }
    }
    return missing;
}
