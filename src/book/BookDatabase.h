#pragma once
// The book file: an SQLite database holding tblMain(ID, body, note, page, roman).
// The program never creates or alters its schema.
#include "book/JetLike.h"
#include "book/KeptIndex.h"
#include "platform/Sqlite.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class BookScan;
class PageIndex;
class TextFilter;

// The book's one table, as the tools that make a book create it (the program never does).
inline const char* const BookTableSql =
    "CREATE TABLE tblMain(ID INTEGER NOT NULL UNIQUE, body TEXT, note TEXT, page INTEGER, "
    "roman TEXT)";
inline const char* const InsertSectionSql =
    "INSERT INTO tblMain(ID, body, note, page, roman) VALUES(?,?,?,?,?)";

class BookDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens an existing book for reading and writing notes (read-only where the file is, or
    // when asked). Throws BookError with a message for the reader when the file is missing or is
    // not such a book.
    explicit BookDatabase(const QString& path, Access access = Access::ReadWrite);
    ~BookDatabase();
    BookDatabase(const BookDatabase&) = delete;
    BookDatabase& operator=(const BookDatabase&) = delete;

    const QString& path() const { return m_path; }
    SqliteDatabase& sqlite() { return *m_db; }

    // What needs a pass over the whole book (the writing titles, the page index, the text
    // filter), read in the background (see BookScan); its signals tell what is ready.
    BookScan& scan() { return *m_scan; }
    // Starts that read unless it has started since the book last changed.
    void readInBackground();
    // The text filter and the page index of the book as it is now; null until they are read
    // (a change by another program starts their read again).
    std::shared_ptr<const TextFilter> textFilter();
    std::shared_ptr<const PageIndex> pageIndex();
    // The table's rows (count, first and last rowid) as the kept index of an unchanged book
    // holds them (see KeptIndex.h): none when they must be counted.
    std::optional<KeptIndex::Key> keptRows();
    // The connection that writes notes: the book's own, or, when the file system let it only
    // read, a new connection opened for writing now (a book opened for reading on purpose
    // is never reopened). Throws BookError with the reason when the file
    // still takes no writes.
    SqliteDatabase& forWriting();
    // Whether a note could be written now; `reason` says why not.
    bool takesWrites(QString* reason = nullptr);

    // How a pass of the engine over the book is cut: on a book of `fromSections` rowids or
    // more, a pass runs in parts of `leastPerPart` rowids or more on `connections` connections
    // side by side (see ParallelPass.h); on a smaller book, a shorter pass, or one connection,
    // it is one pass on the book's own connection.
    struct PassSplit {
        qint64 fromSections = 100000;
        qint64 leastPerPart = 2000;
        int connections = 1;
    };
    const PassSplit& passSplit() const { return m_passSplit; }
    void setPassSplit(const PassSplit& split) { m_passSplit = split; }
    // `count` read-only connections to the book for those parts, with this book's like():
    // opened on first need and kept while the book is open. Throws SqliteError when one cannot
    // be opened.
    std::vector<SqliteDatabase*> passConnections(int count);
    int passConnectionsOpen() const { return int(m_passConnections.size()); }

    // A statement on the book's own connection, ready to be bound and stepped: prepared on
    // first use and kept while the book is open, for those that every find runs. A use resets
    // it when done: a statement left stepping keeps a read of the book open.
    SqliteStatement& keptStatement(const QString& sql);

    // Finds (LIKE) on this book ignore accents and apostrophe styles from now on.
    void setIgnoreAccents(bool ignore) { m_matchOptions.ignoreAccents = ignore; }
    bool ignoresAccents() const { return m_matchOptions.ignoreAccents; }

private:
    void checkIsBook();
    // The scan's results, when they belong to the book as it is now; else the read is started
    // again.
    bool scanIsCurrent();
    qint64 dataVersion();
    // At the end of a run in which no other program wrote to the book, the key of the kept
    // index is written for the book as it is now (the reader's notes change its header).
    void keepIndexForNextRun();

    QString m_path;
    JetMatchOptions m_matchOptions; // before the connection, which points to it
    std::unique_ptr<SqliteDatabase> m_db;
    std::unique_ptr<SqliteDatabase> m_writer; // only while m_db can only read
    Access m_access;
    std::unique_ptr<BookScan> m_scan; // before the connection closes: it ends its reads
    // The kept index that matched the book when it was opened, and the data version then.
    std::optional<KeptIndex::Key> m_keptAtOpen;
    std::optional<QByteArray> m_stateAtOpen;
    qint64 m_versionAtOpen = -1;
    PassSplit m_passSplit;
    std::vector<std::unique_ptr<SqliteDatabase>> m_passConnections; // point to m_matchOptions
    // Finalized before the connection closes.
    std::map<QString, std::unique_ptr<SqliteStatement>> m_keptStatements;
};
