/*
 * Turns the notes in tblMain into one text, and merges the notes of a second book into the first.
 * The merge has two steps: planNotesImport only reads and sorts the other book's notes into
 * groups, and applyNotesImport writes the chosen groups in one transaction. Sections are matched
 * by ID alone.
 */
#include "notes/NotesTransfer.h"

#include "platform/Sqlite.h"

namespace {
const QString Crlf = QStringLiteral("\r\n");

// One line of the section's text: its line breaks become blanks.
QString openingWords(const QString& body) {
    QString line = body.left(70);
    // The cut counts UTF-16 units, so it can fall inside a surrogate pair; the lone first half is
    // dropped and 69 units remain.
    if (line.size() == 70 && line.back().isHighSurrogate())
        line.chop(1);
    for (QChar& c : line)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return line + QStringLiteral("...");
}

// Pairs are reduced first, or each CR LF would count as two breaks: "a\r\nb\rc" becomes "a\nb\nc"
// and then "a\r\nb\r\nc".
QString withCrlfLines(QString text) {
    text.replace(Crlf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), Crlf);
    return text;
}
} // namespace

bool isBlankNote(const QString& note) {
    return note.trimmed().isEmpty();
}

QString allNotesText(SqliteDatabase& book) {
    SqliteStatement rows(
        book, QStringLiteral("SELECT roman, page, body, note FROM tblMain ORDER BY rowid"));
    QString text;
    while (rows.step()) {
        const QString note = rows.column(3).toString();
        if (isBlankNote(note))
            continue;
        const QString title = rows.column(0).toString();
        const QString page = QStringLiteral("p.") + rows.column(1).toString();
        text += (title.isEmpty() ? page : title + QStringLiteral("  ") + page) + Crlf;
        text += openingWords(rows.column(2).toString()) + Crlf;
        text += withCrlfLines(note);
        // A note that already ends in a line break gets no second one, so a single empty line
        // follows it.
        if (!text.endsWith(Crlf))
            text += Crlf;
        text += Crlf;
    }
    return text;
}

NotesImportPlan planNotesImport(SqliteDatabase& book, SqliteDatabase& other) {
    // Blank notes are stored here too, so an ID not found means the section is absent, not merely
    // without a note.
    QHash<qint64, QString> own;
    {
        SqliteStatement rows(book, QStringLiteral("SELECT ID, note FROM tblMain"));
        while (rows.step())
            own.insert(rows.columnInt64(0), rows.column(1).toString());
    }
    NotesImportPlan plan;
    SqliteStatement rows(other, QStringLiteral("SELECT ID, note FROM tblMain ORDER BY rowid"));
    while (rows.step()) {
        const QString note = rows.column(1).toString();
        if (isBlankNote(note))
            continue;
        const qint64 id = rows.columnInt64(0);
        // Equal notes match none of the branches below and are left out of the plan.
        const auto mine = own.constFind(id);
        if (mine == own.cend())
            ++plan.missingSections;
        else if (isBlankNote(*mine))
            plan.onlyOther.insert(id, note);
        else if (*mine != note)
            plan.conflicting.insert(id, note);
    }
    return plan;
}

int applyNotesImport(SqliteDatabase& book, const NotesImportPlan& plan, bool keepOwnWhereBoth) {
    // The write lock is taken at once, so a locked book fails before any update. This stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    book.exec(QStringLiteral("BEGIN IMMEDIATE"));
    int taken = 0;
    try {
        SqliteStatement update(book, QStringLiteral("UPDATE tblMain SET note = ? WHERE ID = ?"));
        auto take = [&](const QHash<qint64, QString>& notes) {
            for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
                update.bind(1, it.value());
                update.bind(2, it.key());
                update.step();
                // The one prepared statement must be reset before it can be bound and run for the
                // next note.
                update.reset();
                ++taken;
            }
        };
        take(plan.onlyOther);
        if (!keepOwnWhereBoth)
            take(plan.conflicting);
        book.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            book.exec(QStringLiteral("ROLLBACK"));
        } catch (const SqliteError&) {
            // The failed statement may have ended the transaction already.
        }
        throw;
    }
    return taken;
}
