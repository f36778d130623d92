/*
 * Stores note texts as rows of an SQLite table and reads them back by book and section. keep()
 * works in one transaction: it looks up the newest row, adds the replaced text if that row lacks
 * it, then either rewrites the newest row or inserts another. versions() only reads. Both go
 * through open(), which connects on first need and keeps the connection in m_db for later calls.
 */
#include "notes/NoteHistory.h"

#include "notes/NotesTransfer.h"
#include "platform/Sqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace {
struct Newest {
    qint64 rowid = 0;
    qint64 written = 0;
    QString text;
    bool typed = false;
};

// Rows with the same time are told apart by rowid, the later insert being the newer. keep() relies
// on this when it inserts the replaced text and the new one with one time.
std::optional<Newest> newestVersion(SqliteDatabase& db, const QString& book, qint64 id) {
    SqliteStatement select(db, QStringLiteral("SELECT rowid, written, note, typed FROM versions "
                                              "WHERE book = ? AND section = ? "
                                              "ORDER BY written DESC, rowid DESC LIMIT 1"));
    select.bind(1, book);
    select.bind(2, id);
    if (!select.step())
        return std::nullopt;
    return Newest{select.columnInt64(0), select.columnInt64(1), select.column(2).toString(),
                  select.columnInt64(3) != 0};
}

// How many characters of `before` an edit to `after` took away or changed: what is left of it
// outside the part the two share at their start and at their end.
int charactersLost(const QString& before, const QString& after) {
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix, or shared characters would count twice. From "the
    // old note" to "the new note" the prefix is 4 and the suffix 5, so 12 - 4 - 5 = 3 characters
    // are lost; from "aa" to "a" the suffix stays 0 and 1 is lost.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return int(before.size() - prefix - suffix);
}

void insertVersion(SqliteDatabase& db, const QString& book, qint64 id, const QString& text,
                   qint64 written, bool typed) {
    SqliteStatement insert(db, QStringLiteral("INSERT INTO versions(book, section, written, note, "
                                              "typed) VALUES(?, ?, ?, ?, ?)"));
    insert.bind(1, book);
    insert.bind(2, id);
    insert.bind(3, written);
    insert.bind(4, text);
    insert.bind(5, typed ? 1 : 0);
    insert.step();
}
} // namespace

NoteHistory::NoteHistory(QString filePath) : m_path(std::move(filePath)) {}

NoteHistory::~NoteHistory() = default;

QString NoteHistory::defaultFilePath() {
    // The program's own folder, not the book's: companion programs share that one.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/orrindel/history.sqlite");
}

SqliteDatabase& NoteHistory::open() {
    if (m_db)
        return *m_db;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    auto db = std::make_unique<SqliteDatabase>(m_path, SqliteDatabase::Mode::Create);
    db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS versions(book TEXT NOT NULL, "
                            "section INTEGER NOT NULL, written INTEGER NOT NULL, "
                            "note TEXT NOT NULL, typed INTEGER NOT NULL)"));
    db->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS versionsOfSection ON "
                            "versions(book, section, written)"));
    // Stored only once the table and index exist, so a failure above leaves m_db null and the next
    // call tries again.
    m_db = std::move(db);
    return *m_db;
}

void NoteHistory::keep(const QString& book, qint64 id, const QString& replaced, const QString& text,
                       Origin origin, const QDateTime& when) {
    SqliteDatabase& db = open();
    const qint64 now = when.toMSecsSinceEpoch();
    // Takes the write lock before the newest row is read, so no other connection can add a version
    // between that read and the write.
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        std::optional<Newest> newest = newestVersion(db, book, id);
        if (!isBlankNote(replaced) && replaced != text && (!newest || newest->text != replaced)) {
            insertVersion(db, book, id, replaced, now, false);
            // With typed false here, the new text cannot be merged into the row just added, so the
            // rowid of 0 is never used.
            newest = Newest{0, now, replaced, false};
        }
        if (!newest || newest->text != text) {
            // Typing goes on in one version; a note cleared, or typed over, never takes the
            // place of what it replaced.
            const bool merge = origin == Origin::Typed && newest && newest->typed &&
                               now - newest->written < MergeWindowMs && !isBlankNote(text) &&
                               charactersLost(newest->text, text) <= MergeLosesAtMost;
            // A merge also moves the row's time on, so the window runs from the latest save, not
            // from the first: saves at 0, 8 and 16 seconds can all end in one row.
            if (merge) {
                SqliteStatement update(
                    db,
                    QStringLiteral("UPDATE versions SET note = ?, written = ? WHERE rowid = ?"));
                update.bind(1, text);
                update.bind(2, now);
                update.bind(3, newest->rowid);
                update.step();
            } else {
                insertVersion(db, book, id, text, now, origin == Origin::Typed);
            }
        }
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // A failed rollback is swallowed so that the caller gets the error that led to it.
        try {
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (const SqliteError&) {
        }
        throw;
    }
}

std::vector<NoteVersion> NoteHistory::versions(const QString& book, qint64 id) {
    std::vector<NoteVersion> found;
    // Answered before open(), which would create the file just for a look.
    if (!m_db && !QFileInfo::exists(m_path))
        return found;
    SqliteDatabase& db = open();
    SqliteStatement select(db, QStringLiteral("SELECT written, note FROM versions "
                                              "WHERE book = ? AND section = ? "
                                              "ORDER BY written DESC, rowid DESC"));
    select.bind(1, book);
    select.bind(2, id);
    while (select.step())
        found.push_back(
            {QDateTime::fromMSecsSinceEpoch(select.columnInt64(0)), select.column(1).toString()});
    return found;
}
