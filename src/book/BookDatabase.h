#pragma once
// The book file: an SQLite database holding tblMain(ID, body, note, page, roman).
// The program never creates or alters its schema.
#include "platform/Sqlite.h"

#include <QString>
#include <QStringList>
#include <memory>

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
    // The titles of the book's writings (the distinct non-blank roman values), each where its
    // writing first begins along the reading order. Read once, when the book is opened.
    const QStringList& writingTitles() const { return m_writingTitles; }
    SqliteDatabase& sqlite() { return *m_db; }

private:
    void checkIsBook();
    void readWritingTitles();

    QString m_path;
    std::unique_ptr<SqliteDatabase> m_db;
    QStringList m_writingTitles;
};
