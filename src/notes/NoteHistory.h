#pragma once
// The history of the reader's notes: every version of a note that reaches the book, with the
// time it was written, in a file of the program's own, so that the book keeps exactly the shape
// that other programs reading it expect. Versions are keyed by the book's file (as
// bookIdentity() names it) and the section's ID. Nothing is ever removed from it by the program.
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class SqliteDatabase;

struct NoteVersion {
    QDateTime written;
    QString text;
};

class NoteHistory {
public:
    // Saves of the note box this close together are one version, the last of them, so that a
    // note typed over a minute is not a hundred versions.
    static constexpr qint64 MergeWindowMs = 10000;
    // ...as long as the later save took no more than this many characters of the earlier one
    // away: typing on, or mending a word, is one version; a note typed over is two.
    static constexpr int MergeLosesAtMost = 20;

    enum class Origin {
        Typed, // a save of the note box while the reader types: may be merged
        Other  // an import, a restore, a note the history had not seen: always a version
    };

    // The history file; it and its folder are made on the first write.
    explicit NoteHistory(QString filePath);
    ~NoteHistory();
    NoteHistory(const NoteHistory&) = delete;
    NoteHistory& operator=(const NoteHistory&) = delete;

    // history.sqlite in the program's own data folder (~/.local/share/orrindel/ on Linux).
    static QString defaultFilePath();

    const QString& filePath() const { return m_path; }

    // Keeps `text` as the newest version of the note of section `id`. `replaced`, the note
    // the book held before, is kept first when it is not blank and the history does not have
    // it as its newest version (a note written before the history knew the book, by another
    // program, or while the history could not be written). Throws SqliteError when the file
    // cannot be written.
    void keep(const QString& book, qint64 id, const QString& replaced, const QString& text,
              Origin origin, const QDateTime& when = QDateTime::currentDateTime());

    // Every kept version of the note of section `id`, newest first. An absent file holds none.
    // Throws SqliteError when the file cannot be read.
    std::vector<NoteVersion> versions(const QString& book, qint64 id);

private:
    // Opens the file, made with its folder and table when missing. Throws SqliteError.
    SqliteDatabase& open();

    QString m_path;
    std::unique_ptr<SqliteDatabase> m_db;
};
