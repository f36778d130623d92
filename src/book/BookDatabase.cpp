#include "book/BookDatabase.h"

#include "book/BookError.h"
#include "book/BookScan.h"
#include "book/JetLike.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <sqlite3.h>

namespace {
BookError notABook(const QString& path, const QString& reason) {
    return BookError(QStringLiteral("The file %1 is not an Orrindel book: %2")
                         .arg(QDir::toNativeSeparators(path), reason));
}

// A connection per free core, up to four.
constexpr int MostPassConnections = 4;
} // namespace

BookDatabase::BookDatabase(const QString& path, Access access) : m_path(path), m_access(access) {
    m_passSplit.connections = std::clamp(QThread::idealThreadCount() - 1, 1, MostPassConnections);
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
    m_scan = std::make_unique<BookScan>(path);
    try {
        // The state after the version: a write between them makes the version differ later.
        m_versionAtOpen = dataVersion();
        m_stateAtOpen = KeptIndex::bookState(path);
        if (m_stateAtOpen)
            m_keptAtOpen = m_scan->keptIndex().read(*m_stateAtOpen);
        // A kept index is read at once, beside the first page; the section list is filled
        // once the window asks for what is read in the background.
        if (m_keptAtOpen) {
            m_scan->holdTitles(true);
            m_scan->start(m_versionAtOpen, m_keptAtOpen->firstRowid, m_keptAtOpen->lastRowid,
                          {m_stateAtOpen, m_keptAtOpen});
        }
    } catch (const SqliteError&) {
        // The engine's own pass tells what is wrong.
    }
    try {
        registerJetFunctions(m_db->handle(), &m_matchOptions);
        // Room for every page of a book of ordinary size (8 MB), so that a search reads the
        // book again from memory rather than from the file.
        m_db->exec(QStringLiteral("PRAGMA cache_size = -8192"));
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}

BookDatabase::~BookDatabase() {
    keepIndexForNextRun();
    m_scan.reset();
}

void BookDatabase::keepIndexForNextRun() {
    m_scan->stop();
    if (!m_scan->started() || !m_scan->keptKey())
        return;
    // The book's state first, then the version: a write by another program in between shows
    // in the version.
    const std::optional<QByteArray> state = KeptIndex::bookState(m_path);
    try {
        if (state && dataVersion() == m_scan->version())
            m_scan->keepFor(*state);
    } catch (const SqliteError&) {
    }
}

std::vector<SqliteDatabase*> BookDatabase::passConnections(int count) {
    while (int(m_passConnections.size()) < count) {
        auto db = std::make_unique<SqliteDatabase>(m_path, SqliteDatabase::Mode::ReadOnly);
        registerJetFunctions(db->handle(), &m_matchOptions);
        m_passConnections.push_back(std::move(db));
    }
    std::vector<SqliteDatabase*> connections;
    for (int k = 0; k < count; ++k)
        connections.push_back(m_passConnections[size_t(k)].get());
    return connections;
}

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

namespace {
qint64 singleInteger(SqliteDatabase& db, const char* sql) {
    SqliteStatement select(db, QString::fromLatin1(sql));
    return select.step() ? select.columnInt64(0) : 0;
}
} // namespace

qint64 BookDatabase::dataVersion() {
    // Changes whenever another connection commits to the book. Asked before every find.
    SqliteStatement& select = keptStatement(QStringLiteral("PRAGMA data_version"));
    const qint64 version = select.step() ? select.columnInt64(0) : 0;
    select.reset();
    return version;
}

SqliteStatement& BookDatabase::keptStatement(const QString& sql) {
    // A few kinds of find are asked again and again; the others are let go now and then.
    constexpr size_t MostKept = 32;
    auto kept = m_keptStatements.find(sql);
    if (kept == m_keptStatements.end()) {
        auto statement = std::make_unique<SqliteStatement>(*m_db, sql);
        if (m_keptStatements.size() >= MostKept)
            m_keptStatements.clear();
        kept = m_keptStatements.emplace(sql, std::move(statement)).first;
    }
    kept->second->reset();
    return *kept->second;
}

std::optional<KeptIndex::Key> BookDatabase::keptRows() {
    try {
        if (m_keptAtOpen && dataVersion() == m_versionAtOpen)
            return m_keptAtOpen;
    } catch (const SqliteError&) {
    }
    return std::nullopt;
}

void BookDatabase::readInBackground() {
    m_scan->holdTitles(false);
    scanIsCurrent();
}

bool BookDatabase::scanIsCurrent() {
    try {
        const qint64 version = dataVersion();
        if (m_scan->started() && m_scan->version() == version)
            return true;
        const std::optional<QByteArray> state = KeptIndex::bookState(m_path);
        m_scan->start(version, singleInteger(*m_db, "SELECT min(rowid) FROM tblMain"),
                      singleInteger(*m_db, "SELECT max(rowid) FROM tblMain"), {state, {}});
    } catch (const SqliteError&) {
        // The engine's own pass tells what is wrong.
    }
    return false;
}

std::shared_ptr<const TextFilter> BookDatabase::textFilter() {
    return scanIsCurrent() ? m_scan->textFilter() : nullptr;
}

std::shared_ptr<const PageIndex> BookDatabase::pageIndex() {
    return scanIsCurrent() ? m_scan->pageIndex() : nullptr;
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
