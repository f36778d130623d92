#pragma once
// A small RAII layer over the SQLite C API. Failures throw SqliteError with SQLite's message.
#include <QString>
#include <QVariant>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), m_code(code) {}
    QString description() const { return QString::fromStdString(what()); }
    // SQLite's extended result code, 0 when not known.
    int code() const { return m_code; }
    // Another connection holds a lock that this one must wait for.
    bool isLocked() const;

private:
    int m_code;
};

// How long a statement waits for a lock another connection (another program) holds before it
// fails as busy: a short lock, such as a backup's or another program's write, is waited out.
inline constexpr int SqliteBusyTimeoutMs = 2000;

class SqliteDatabase {
public:
    enum class Mode { ReadWrite, ReadOnly, Create };
    SqliteDatabase(const QString& path, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* handle() const { return m_db; }
    void exec(const QString& sql); // statements without parameters or results
    QString lastError() const;
    qint64 changes() const;
    // The connection was opened for reading only (asked for, or the file system refused writes).
    bool isReadOnly() const;

private:
    sqlite3* m_db = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. A null QVariant binds NULL; numbers bind as integers or reals.
    void bind(int index, const QVariant& value);
    // True while a row is available.
    bool step();
    void reset(); // ready to step again; keeps the bindings
    int columnCount() const;
    QString columnName(int column) const;
    QVariant column(int column) const; // a null QVariant for NULL
    qint64 columnInt64(int column) const;
    sqlite3_stmt* handle() const { return m_stmt; } // for reading many rows without QVariant

private:
    SqliteDatabase& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};
