#pragma once
// What a pass over the whole book gives (see BookScan), kept between runs in the program's cache
// folder, so that a start on a book that has not changed since needs no pass. The files of one
// book are named by a hash of its canonical path, never by the path's text, and created for
// this user only:
//
//   kept-HASH.key          which files hold the book's index, and the book as it was then
//   kept-HASH-GEN.pages    the page index and the writing titles
//   kept-HASH-GEN.index    the text filter's bits
//   kept-HASH-GEN.textK    the folded text of the text filter's part K
//
// A generation's files are written first and renamed into place when complete; the key comes
// last. The key holds the book's file identity (device, inode, size, modification time), its
// SQLite header (its change counter grows with every write in the rollback-journal mode) and a
// hash of some of its bytes; a book in WAL mode or with a journal left by an unfinished write
// is not trusted. Anything that does not match is read again and replaced.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class KeptIndex {
public:
    explicit KeptIndex(const QString& bookPath);

    // The book's file as it is now, for the key; none when a kept index cannot be trusted for
    // it (a WAL book, a journal or WAL file beside it, an unreadable file).
    static std::optional<QByteArray> bookState(const QString& path);

    struct Key {
        quint64 generation = 0;
        // The table's rows when the index was made: its count and first and last rowid.
        qint64 count = 0;
        qint64 firstRowid = 0;
        qint64 lastRowid = 0;
    };
    // The key, when it was written for the book in this state.
    std::optional<Key> read(const QByteArray& state) const;
    // Writes the key (a small file, renamed into place; not synced: a key lost in a crash only
    // costs the next start a pass). False when it could not be written.
    bool write(const QByteArray& state, const Key& key) const;
    void forget() const;

    static quint64 newGeneration();
    QString keyPath() const;
    QString pagesPath(quint64 generation) const;
    QString indexPath(quint64 generation) const;
    QString textPath(quint64 generation, int part) const;
    // Removes this book's files of other generations than `keep` (unfinished ones too), and
    // the files of other books that are gone, or that no key names and that are old.
    void removeOutdated(const std::vector<quint64>& keep) const;

private:
    QString m_folder;
    QString m_name; // kept-HASH
    QString m_bookPath;
};
