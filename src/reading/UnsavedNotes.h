#pragma once
// Notes that the book would not take by the end of a run (locked, read-only, gone) are kept in
// a text file in the program's data folder, unsaved-notes.txt, until a later start writes them
// back. Each entry names the book file, the section ID, the note as it was in the book when the
// reader began to change it, and the reader's note; every line of a note is written after "| ",
// so that any text, line breaks and all, reads back exactly and can be read by eye.
#include <QList>
#include <QString>
#include <QtGlobal>

struct UnsavedNote {
    QString book; // the book file, as bookIdentity() gives it
    qint64 section = 0;
    QString before; // the note in the book when the reader began to change it
    QString text;   // the reader's note
    bool operator==(const UnsavedNote& other) const {
        return book == other.book && section == other.section && before == other.before &&
               text == other.text;
    }
};

// unsaved-notes.txt in the program's data folder.
QString unsavedNotesPath();
// The one name of a book file, however it was reached.
QString bookIdentity(const QString& bookPath);

QString unsavedNotesText(const QList<UnsavedNote>& notes);
QList<UnsavedNote> parseUnsavedNotes(const QString& text);

// The notes in the file; none when there is no file.
QList<UnsavedNote> readUnsavedNotes(const QString& path);
// Takes `remove` out of the file and adds each note of `add` that it does not hold yet; the
// file is removed once it holds none. Returns why that failed, empty when it worked.
QString updateUnsavedNotes(const QString& path, const QList<UnsavedNote>& remove,
                           const QList<UnsavedNote>& add);
