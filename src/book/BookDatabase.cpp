#include "book/BookDatabase.h"

#include "book/BookError.h"
#include "book/JetLike.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

namespace {
BookError notABook(const QString& path, const QString& reason) {
    return BookError(QStringLiteral("The file %1 is not an Orrindel book: %2")
                         .arg(QDir::toNativeSeparators(path), reason));
}
} // namespace

BookDatabase::BookDatabase(const QString& path, Access access) : m_path(path), m_access(access) {
    const QFileInfo info(path);
    if (!info.exists())
        throw BookError(
            QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(path)));
    if (info.isDir())
        throw notABook(path, QStringLiteral("it is a folder."));
    try {
        m_db = std::make_unique<SqliteDatabase>(path, access == Access::ReadOnly
                                                          ? SqliteDatabase::Mode::ReadOnly
                                                          : SqliteDatabase::Mode::ReadWrite);
    } catch (const SqliteError& e) {
        throw BookError(QStringLiteral("The file %1 cannot be opened: %2")
                            .arg(QDir::toNativeSeparators(path), e.description()));
    }
    checkIsBook();
    try {
        registerJetFunctions(m_db->handle(), &m_matchOptions);
        // Room for every page of a book of ordinary size (8 MB), so that a search reads the
        // book again from memory rather than from the file.
        m_db->exec(QStringLiteral("PRAGMA cache_size = -8192"));
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}

BookDatabase::~BookDatabase() = default;

SqliteDatabase& BookDatabase::forWriting() {
    // A book opened for reading on purpose refuses the write itself, with SQLite's reason.
    if (m_access == Access::ReadOnly || !m_db->isReadOnly())
        return *m_db;
    if (m_writer)
        return *m_writer;
    const QString readOnly =
        QStringLiteral("The book %1 can only be read.").arg(QDir::toNativeSeparators(m_path));
    // Opened for reading only by the file system (a read-only mount or file): the file may
    // take writes by now.
    std::unique_ptr<SqliteDatabase> writer;
    try {
        writer = std::make_unique<SqliteDatabase>(m_path, SqliteDatabase::Mode::ReadWrite);
    } catch (const SqliteError& e) {
        throw BookError(readOnly + QLatin1Char(' ') + e.description());
    }
    if (writer->isReadOnly())
        throw BookError(readOnly);
    m_writer = std::move(writer);
    return *m_writer;
}

bool BookDatabase::takesWrites(QString* reason) {
    try {
        if (!forWriting().isReadOnly())
            return true;
        if (reason)
            *reason = QStringLiteral("The book %1 can only be read.")
                          .arg(QDir::toNativeSeparators(m_path));
        return false;
    } catch (const BookError& e) {
        if (reason)
            *reason = e.description();
        return false;
    }
}

const QStringList& BookDatabase::writingTitles() {
    if (!m_writingTitlesRead) {
        try {
            readWritingTitles();
        } catch (const SqliteError& e) {
            m_writingTitles.clear();
            throw BookError(e.description());
        }
        m_writingTitlesRead = true;
    }
    return m_writingTitles;
}

void BookDatabase::readWritingTitles() {
    // A title page or other section outside every writing has a Null or blank roman. One pass
    // in reading order, each title kept where it first appears (as GROUP BY roman ORDER BY
    // MIN(rowid) would, without sorting the whole book); the sections of a writing follow one
    // another, so a title is looked up only where it changes.
    SqliteStatement select(*m_db, QStringLiteral("SELECT roman FROM tblMain WHERE TRIM(roman) "
                                                 "<> '' ORDER BY rowid"));
    sqlite3_stmt* stmt = select.handle();
    QSet<QByteArray> seen;
    QByteArray last;
    while (select.step()) {
        // A value is its type and its bytes: text and a blob of the same bytes differ.
        const char type = char(sqlite3_column_type(stmt, 0));
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        const int size = sqlite3_column_bytes(stmt, 0);
        if (last.size() == size + 1 && last[0] == type &&
            std::equal(bytes, bytes + size, last.constData() + 1))
            continue;
        last = QByteArray(1, type) + QByteArray(bytes, size);
        if (seen.contains(last))
            continue;
        seen.insert(last);
        m_writingTitles << select.column(0).toString();
    }
}

void BookDatabase::checkIsBook() {
    QSet<QString> columns;
    try {
        SqliteStatement info(*m_db, QStringLiteral("PRAGMA table_info(tblMain)"));
        int nameColumn = -1;
        for (int c = 0; c < info.columnCount(); ++c)
            if (info.columnName(c) == QLatin1String("name"))
                nameColumn = c;
        while (info.step())
            columns.insert(info.column(nameColumn).toString().toLower());
    } catch (const SqliteError& e) {
        // A book that another program holds locked is still a book.
        if (e.isLocked())
            throw BookError(QStringLiteral("The file %1 cannot be opened now: another program "
                                           "is using it (%2).")
                                .arg(QDir::toNativeSeparators(m_path), e.description()));
        throw notABook(m_path, e.description() + QLatin1Char('.'));
    }
    if (columns.isEmpty())
        throw notABook(m_path, QStringLiteral("it has no table tblMain."));
    QStringList missing;
    for (const char* name : {"ID", "body", "note", "page", "roman"})
        if (!columns.contains(QString::fromLatin1(name).toLower()))
            missing << QString::fromLatin1(name);
    if (!missing.isEmpty())
        throw notABook(m_path, QStringLiteral("the table tblMain has no field %1.")
                                   .arg(missing.join(QStringLiteral(", "))));
}
