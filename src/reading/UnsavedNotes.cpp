/*
 * Keeps notes in a line-based text file and reads them back. unsavedNotesText() and
 * parseUnsavedNotes() are the two halves of one format, so a change to a key or to the line prefix
 * has to be made in both. updateUnsavedNotes() works on the file as a whole: it reads the entries,
 * changes the list in memory and writes the complete list again.
 */
#include "reading/UnsavedNotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

namespace {
const QString BookKey = QStringLiteral("book: ");
const QString SectionKey = QStringLiteral("section: ");
const QString BeforeKey = QStringLiteral("before:");
const QString NoteKey = QStringLiteral("note:");
const QString EndKey = QStringLiteral("end");

// The prefix keeps note text apart from the keys: a note line "end" is stored as "| end". An empty
// note writes no line, while a note that is a single line break writes two empty ones, so the two
// stay distinct when read back.
void appendLines(QString& out, const QString& note) {
    if (note.isEmpty())
        return;
    for (const QString& line : note.split(u'\n'))
        out += QStringLiteral("| ") + line + u'\n';
}
} // namespace

QString unsavedNotesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/unsaved-notes.txt");
}

QString bookIdentity(const QString& bookPath) {
    const QFileInfo info(bookPath);
    // canonicalFilePath() resolves links but is empty for a file that does not exist; the absolute
    // path then stands in.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString unsavedNotesText(const QList<UnsavedNote>& notes) {
    // The heading is for the reader who opens the file; reading skips it.
    QString out = QCoreApplication::translate("UnsavedNotes",
                                              "Notes that Orrindel could not write into the book. "
                                              "The next start on that book offers to write them.") +
                  u'\n';
    for (const UnsavedNote& note : notes) {
        out += u'\n' + BookKey + note.book + u'\n';
        out += SectionKey + QString::number(note.section) + u'\n';
        out += BeforeKey + u'\n';
        appendLines(out, note.before);
        out += NoteKey + u'\n';
        appendLines(out, note.text);
        out += EndKey + u'\n';
    }
    return out;
}

QList<UnsavedNote> parseUnsavedNotes(const QString& text) {
    QList<UnsavedNote> notes;
    std::optional<UnsavedNote> entry;
    QStringList* lines = nullptr; // the note whose lines come now
    QStringList before;
    QStringList note;
    for (const QString& line : text.split(u'\n')) {
        // A new book line replaces an entry that has not reached its end line, so an entry cut
        // short is not returned.
        if (line.startsWith(BookKey)) {
            entry = UnsavedNote{line.mid(BookKey.size()).trimmed(), 0, {}, {}};
            lines = nullptr;
            before.clear();
            note.clear();
        } else if (!entry) {
            continue; // the heading
        } else if (line.startsWith(u'|') && lines) {
            // A bare "|" without its blank also counts as a line of the note.
            lines->append(line.mid(line.startsWith(QStringLiteral("| ")) ? 2 : 1));
        } else if (line.startsWith(SectionKey)) {
            entry->section = line.mid(SectionKey.size()).trimmed().toLongLong();
        } else if (line.trimmed() == BeforeKey) {
            lines = &before;
        } else if (line.trimmed() == NoteKey) {
            lines = &note;
        } else if (line.trimmed() == EndKey) {
            entry->before = before.join(u'\n');
            entry->text = note.join(u'\n');
            // toLongLong() gives 0 for an unreadable number, and 0 is also the starting value, so
            // 0 means that the entry names no section.
            if (entry->section != 0)
                notes.append(*entry);
            entry.reset();
            lines = nullptr;
        }
    }
    return notes;
}

QList<UnsavedNote> readUnsavedNotes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseUnsavedNotes(QString::fromUtf8(file.readAll()));
}

QString updateUnsavedNotes(const QString& path, const QList<UnsavedNote>& remove,
                           const QList<UnsavedNote>& add) {
    QList<UnsavedNote> notes = readUnsavedNotes(path);
    for (const UnsavedNote& note : remove)
        notes.removeAll(note);
    // Additions come after removals, so a note in both lists ends up in the file. Removal needs
    // all four fields to be equal.
    for (const UnsavedNote& note : add)
        if (!notes.contains(note))
            notes.append(note);
    if (notes.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            return QFile(path).errorString();
        return QString();
    }
    // QSaveFile does not create a missing folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The data goes to a temporary file that takes the place of the old one only in commit(), so a
    // failed write leaves the earlier entries as they were.
    if (!file.open(QIODevice::WriteOnly) || file.write(unsavedNotesText(notes).toUtf8()) < 0 ||
        !file.commit())
        return file.errorString();
    return QString();
}
