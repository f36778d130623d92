#include "book/Recordset.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/JetSql.h"

#include <algorithm>
#include <optional>

namespace {
const char* const NoCurrentRecord = "No current record.";

BookDatabase& requireDatabase(BookDatabase* database) {
    if (!database)
        throw BookError(QStringLiteral("No book is open."));
    return *database;
}
} // namespace

Recordset::Recordset(BookDatabase* database, QObject* parent)
    : QObject(parent), m_database(database) {}

Recordset::~Recordset() = default;

void Recordset::setDatabase(BookDatabase* database) {
    m_database = database;
    m_rowids.clear();
    m_sourceWhere.clear();
    m_sourceParams.clear();
    m_index = -1;
    m_noMatch = false;
}

void Recordset::refresh() {
    BookDatabase& db = requireDatabase(m_database);
    JetCondition source = parseJetSource(m_recordSource);
    if (hasCurrent())
        emit aboutToLeave();
    std::vector<qint64> rowids;
    try {
        QString sql = QStringLiteral("SELECT rowid FROM tblMain");
        if (!source.sql.isEmpty())
            sql += QStringLiteral(" WHERE ") + source.sql;
        sql += QStringLiteral(" ORDER BY rowid");
        SqliteStatement select(db.sqlite(), sql);
        for (size_t i = 0; i < source.params.size(); ++i)
            select.bind(int(i) + 1, source.params[i]);
        while (select.step())
            rowids.push_back(select.columnInt64(0));
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
    m_rowids = std::move(rowids);
    m_sourceWhere = source.sql;
    m_sourceParams = std::move(source.params);
    m_index = 0;
    m_noMatch = false;
    m_failedFindNotice = false;
    emit repositioned();
}

bool Recordset::bof() const {
    return m_rowids.empty() || m_index < 0;
}

bool Recordset::eof() const {
    return m_rowids.empty() || m_index >= (long long)m_rowids.size();
}

void Recordset::moveTo(long long index) {
    if (hasCurrent())
        emit aboutToLeave();
    m_index = index;
    m_failedFindNotice = false;
    emit repositioned();
}

void Recordset::moveFirst() {
    if (!m_rowids.empty())
        moveTo(0);
}

void Recordset::moveLast() {
    if (!m_rowids.empty())
        moveTo((long long)m_rowids.size() - 1);
}

void Recordset::moveNext() {
    if (!eof())
        moveTo(m_index + 1);
}

void Recordset::movePrevious() {
    if (!bof())
        moveTo(m_index - 1);
}

void Recordset::findFirst(const QString& criteria) {
    find(criteria, +1, false);
}
void Recordset::findLast(const QString& criteria) {
    find(criteria, -1, false);
}
void Recordset::findNext(const QString& criteria) {
    find(criteria, +1, true);
}
void Recordset::findPrevious(const QString& criteria) {
    find(criteria, -1, true);
}

long long Recordset::indexOf(qint64 rowid) const {
    const auto it = std::lower_bound(m_rowids.begin(), m_rowids.end(), rowid);
    return it != m_rowids.end() && *it == rowid ? (long long)(it - m_rowids.begin()) : -1;
}

qint64 Recordset::currentRowid() const {
    if (!hasCurrent())
        throw BookError(QString::fromLatin1(NoCurrentRecord));
    return m_rowids[size_t(m_index)];
}

void Recordset::find(const QString& criteria, int direction, bool fromCurrent) {
    BookDatabase& db = requireDatabase(m_database);
    const JetCondition condition = parseJetCriteria(criteria);
    const bool forward = direction > 0;
    // Where the search starts: the current record excluded; from BOF/EOF the whole set, or
    // nothing when the search runs off that end.
    bool bounded = false;
    qint64 bound = 0;
    bool nothing = m_rowids.empty();
    if (fromCurrent && !nothing) {
        if (hasCurrent()) {
            bounded = true;
            bound = m_rowids[size_t(m_index)];
        } else if ((forward && eof()) || (!forward && bof())) {
            nothing = true;
        }
    }

    // One query from the start position; bound excluded.
    auto search = [&](std::optional<qint64> from) -> std::optional<qint64> {
        QString sql = QStringLiteral("SELECT rowid FROM tblMain WHERE ");
        if (from)
            sql += forward ? QStringLiteral("rowid > ? AND ") : QStringLiteral("rowid < ? AND ");
        if (!m_sourceWhere.isEmpty())
            sql += QLatin1Char('(') + m_sourceWhere + QStringLiteral(") AND ");
        sql += QLatin1Char('(') + condition.sql + QLatin1Char(')');
        sql += forward ? QStringLiteral(" ORDER BY rowid LIMIT 1")
                       : QStringLiteral(" ORDER BY rowid DESC LIMIT 1");
        SqliteStatement select(db.sqlite(), sql);
        int p = 1;
        if (from)
            select.bind(p++, QVariant(*from));
        for (const QVariant& v : m_sourceParams)
            select.bind(p++, v);
        for (const QVariant& v : condition.params)
            select.bind(p++, v);
        if (!select.step())
            return std::nullopt;
        return select.columnInt64(0);
    };

    long long found = -1;
    if (!nothing) {
        try {
            std::optional<qint64> from;
            if (bounded)
                from = bound;
            while (const std::optional<qint64> rowid = search(from)) {
                found = indexOf(*rowid);
                if (found >= 0)
                    break;
                // A row that joined the source after the last refresh is not in this set.
                from = rowid;
            }
        } catch (const SqliteError& e) {
            throw BookError(e.description());
        }
    }

    if (found >= 0) {
        if (hasCurrent())
            emit aboutToLeave();
        m_index = found;
        m_noMatch = false;
    } else {
        m_noMatch = true;
    }
    m_failedFindNotice = m_noMatch;
    emit repositioned();
    m_failedFindNotice = false;
}

Recordset::Bookmark Recordset::bookmark() const {
    return currentRowid();
}

void Recordset::setBookmark(Bookmark bookmark) {
    const long long index = indexOf(bookmark);
    if (index < 0)
        throw BookError(QStringLiteral("Not a valid bookmark."));
    moveTo(index);
}

QVariant Recordset::field(const QString& name) const {
    const QString column = jetFieldName(name.trimmed());
    if (column.isEmpty())
        throw BookError(QStringLiteral("Item not found in this collection: %1").arg(name));
    const qint64 rowid = currentRowid();
    BookDatabase& db = requireDatabase(m_database);
    try {
        SqliteStatement select(db.sqlite(), QStringLiteral("SELECT \"%1\" FROM tblMain WHERE "
                                                           "rowid = ?")
                                                .arg(column));
        select.bind(1, QVariant(rowid));
        if (!select.step())
            throw BookError(QStringLiteral("Record is deleted."));
        QVariant value = select.column(0);
        if (value.isNull())
            return QVariant();
        if (column == QLatin1String("ID"))
            return QVariant(value.toLongLong());
        if (column == QLatin1String("page"))
            return QVariant(value.toInt());
        return QVariant(value.toString());
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}

void Recordset::setNote(const QString& note) {
    setNote(currentRowid(), note);
}

void Recordset::setNote(Bookmark rowid, const QString& note) {
    BookDatabase& db = requireDatabase(m_database);
    try {
        SqliteStatement update(db.sqlite(),
                               QStringLiteral("UPDATE tblMain SET note = ? WHERE rowid = ?"));
        update.bind(1, QVariant(note));
        update.bind(2, QVariant(rowid));
        update.step();
        if (db.sqlite().changes() == 0)
            throw BookError(QStringLiteral("Record is deleted."));
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}
