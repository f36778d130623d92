/*
 * Opens SQLite connections, runs statements on them and turns failing result codes into
 * SqliteError. A SqliteStatement is compiled on construction for one SqliteDatabase, then takes
 * bind, step and column reads in that order, and needs a reset before new values are bound. It
 * keeps a reference to its database and asks it for error texts, so the database must outlive it.
 * Text crosses as UTF-8 in both directions.
 */
#include "platform/Sqlite.h"

#include <sqlite3.h>

bool SqliteError::isLocked() const {
    // Extended codes keep the primary one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xFF gives 5, SQLITE_BUSY.
    const int primary = m_code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

namespace {
// Once, before the engine's first use: no count of memory in use. That count takes one lock for
// the whole process on every allocation (this engine has no per-connection lookaside), which
// makes passes on several connections side by side wait for one another.
void configureEngineOnce() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); // refused, and harmless, once in use
        return true;
    }();
    (void)configured;
}
} // namespace

SqliteDatabase::SqliteDatabase(const QString& path, Mode mode) {
    configureEngineOnce();
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    const QByteArray name = path.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the handle holds the
        // message. Message and code are copied before the close, and the close is needed here
        // because a throwing constructor gets no destructor call.
        const QString message =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SqliteError(message, code);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, SqliteBusyTimeoutMs);
}

SqliteDatabase::~SqliteDatabase() {
    // With a statement still unfinalized SQLite would refuse to close and the connection would
    // stay open, so statements go first.
    sqlite3_close(m_db);
}

void SqliteDatabase::exec(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw SqliteError(message, sqlite3_extended_errcode(m_db));
    }
}

QString SqliteDatabase::lastError() const {
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool SqliteDatabase::isReadOnly() const {
    return sqlite3_db_readonly(m_db, "main") == 1;
}

qint64 SqliteDatabase::changes() const {
    return sqlite3_changes64(m_db);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const QString& sql) : m_db(db) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr) !=
        SQLITE_OK)
        throw SqliteError(db.lastError(), sqlite3_extended_errcode(db.handle()));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        // Types not listed go in as text, ULongLong among them. SQLITE_TRANSIENT makes SQLite copy
        // the bytes, which are gone when this block ends.
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throw SqliteError(m_db.lastError(), rc);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Read before the reset, which is itself a call on the connection and could change them. The
    // reset ends the failed run, so the statement can be stepped again.
    const QString message = m_db.lastError();
    const int code = sqlite3_extended_errcode(m_db.handle());
    sqlite3_reset(m_stmt);
    throw SqliteError(message, code);
}

void SqliteStatement::reset() {
    sqlite3_reset(m_stmt);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QVariant SqliteStatement::column(int column) const {
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    default: {
        // The text is fetched before its length, since the fetch may convert the value to UTF-8
        // and the byte count is that of the converted form. Blobs come this way too.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        const int bytes = sqlite3_column_bytes(m_stmt, column);
        return QVariant(QString::fromUtf8(text, bytes));
    }
    }
}

// Skips the type check of column(): NULL reads as 0.
qint64 SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}
