#pragma once
// Moving the reader's notes between copies of the book: every note as one text file, and the
// notes of an older copy taken into the open book by section ID.
#include <QHash>
#include <QString>
#include <QtGlobal>

class SqliteDatabase;

// True when a note holds nothing but blanks and line breaks (an emptied note is stored as one
// space).
bool isBlankNote(const QString& note);

// The text of the notes file: for each section with a note that is not blank, in reading order,
// "<title>  p.<page>" (or "p.<page>" without a title), the first 70 characters of the section
// and "...", the note's lines and an empty line. Lines end in CR LF.
QString allNotesText(SqliteDatabase& book);

// What taking the notes of another copy would do, worked out before anything is written.
struct NotesImportPlan {
    QHash<qint64, QString> onlyOther;   // the open book has no note there: taken
    QHash<qint64, QString> conflicting; // both have a note and they differ: the reader chooses
    int missingSections = 0;            // notes for IDs the open book does not have
};

NotesImportPlan planNotesImport(SqliteDatabase& book, SqliteDatabase& other);

// Writes the plan into the book in one transaction: every note of `onlyOther`, and those of
// `conflicting` unless `keepOwnWhereBoth`. Returns how many notes were taken; throws SqliteError
// and writes nothing when the book refuses.
int applyNotesImport(SqliteDatabase& book, const NotesImportPlan& plan, bool keepOwnWhereBoth);
