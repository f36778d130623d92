#include "book/Recordset.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/JetLike.h"
#include "book/JetSql.h"
#include "book/PageIndex.h"
#include "book/SearchFolding.h"
#include "book/TextFilter.h"
#include "platform/Sqlite.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace {
const char* const NoCurrentRecord = QT_TRANSLATE_NOOP("Recordset", "No current record.");

BookDatabase& requireDatabase(BookDatabase* database) {
    if (!database)
        throw BookError(QCoreApplication::translate("Recordset", "No book is open."));
    return *database;
}

qint64 singleInteger(SqliteDatabase& db, const QString& sql) {
    SqliteStatement select(db, sql);
    return select.step() ? select.columnInt64(0) : 0;
}

// The rowids of the whole table. A table whose rowids run unbroken (the usual case: sections
// are never removed) is known from three look-ups, without reading every row, or from the
// kept index of a book that has not changed, without counting.
RowidSet wholeTable(BookDatabase& book) {
    if (const std::optional<KeptIndex::Key> kept = book.keptRows()) {
        if (kept->count == 0)
            return RowidSet();
        if (kept->lastRowid - kept->firstRowid + 1 == kept->count)
            return RowidSet::run(kept->firstRowid, kept->count);
    }
    SqliteDatabase& db = book.sqlite();
    const qint64 count = singleInteger(db, QStringLiteral("SELECT count(*) FROM tblMain"));
    if (count == 0)
        return RowidSet();
    const qint64 first = singleInteger(db, QStringLiteral("SELECT min(rowid) FROM tblMain"));
    const qint64 last = singleInteger(db, QStringLiteral("SELECT max(rowid) FROM tblMain"));
    if (last - first + 1 == count)
        return RowidSet::run(first, count);
    std::vector<qint64> rowids;
    rowids.reserve(size_t(count));
    SqliteStatement select(db, QStringLiteral("SELECT rowid FROM tblMain ORDER BY rowid"));
    while (select.step())
        rowids.push_back(select.columnInt64(0));
    return RowidSet::list(std::move(rowids));
}

// The page of a criteria `page = N` with a whole number N.
std::optional<qint64> pageCriteria(const JetCondition& condition) {
    if (condition.sql != QLatin1String("\"page\" = ?") || condition.params.size() != 1)
        return std::nullopt;
    const QVariant& value = condition.params[0];
    if (value.typeId() == QMetaType::LongLong)
        return value.toLongLong();
    const double number = value.toDouble();
    if (value.typeId() == QMetaType::Double && std::floor(number) == number &&
        std::fabs(number) < 9e15)
        return qint64(number);
    return std::nullopt;
}

// A pattern as the text filter holds the book: without accents and apostrophe styles, so one
// filter serves finds that ignore them and finds that do not (for those it passes a few more
// blocks, which the engine then rules out).
QString filterPattern(const QVariant& pattern) {
    return foldForSearch(pattern.toString());
}

// The literal runs of a criteria `body LIKE 'pattern'` whose pattern has one of three bytes or
// more (the usual find): the text filter can then pass over most of the book.
std::optional<std::vector<std::string>> bodyLiterals(const JetCondition& condition) {
    if (condition.sql != QLatin1String("\"body\" LIKE ?") || condition.params.size() != 1 ||
        condition.params[0].typeId() != QMetaType::QString)
        return std::nullopt;
    try {
        const JetLikePattern pattern(filterPattern(condition.params[0]));
        for (const std::string& run : pattern.literalRuns())
            if (run.size() >= 3)
                return pattern.literalRuns();
    } catch (const BookError&) {
        // The engine reports the pattern.
    }
    return std::nullopt;
}

constexpr qint64 Least = std::numeric_limits<qint64>::min();
constexpr qint64 Most = std::numeric_limits<qint64>::max();
// Parts of a pass for each connection side by side: a slower thread holds the answer up by a
// part at most, and a match near the start ends the pass early.
constexpr int PartsPerConnection = 4;

// How many parts a pass over `sections` rowids of a book whose rows lie in [first, last] takes:
// one on a small book or for a short pass.
int partCount(const BookDatabase::PassSplit& split, quint64 sections, qint64 first, qint64 last) {
    if (split.connections < 2 || first > last ||
        quint64(last) - quint64(first) + 1 < quint64(split.fromSections))
        return 1;
    const quint64 parts = sections / quint64(std::max<qint64>(1, split.leastPerPart));
    return int(std::clamp<quint64>(parts, 1, quint64(split.connections * PartsPerConnection)));
}

// The ranges of a pass over [low, high] whose rows lie in [first, last] (those known when the
// pass starts; rows added since fall in the outer parts).
std::vector<RowidRange> passParts(const BookDatabase::PassSplit& split, qint64 low, qint64 high,
                                  qint64 first, qint64 last) {
    const qint64 from = std::max(low, first), to = std::min(high, last);
    const int parts =
        from > to ? 1 : partCount(split, quint64(to) - quint64(from) + 1, first, last);
    if (parts < 2)
        return {{low, high}};
    return splitRowids(low, from, to, high, parts);
}

// The least and greatest rowid of the table (0 and 0 when it is empty).
std::pair<qint64, qint64> tableBounds(SqliteDatabase& db) {
    return {singleInteger(db, QStringLiteral("SELECT min(rowid) FROM tblMain")),
            singleInteger(db, QStringLiteral("SELECT max(rowid) FROM tblMain"))};
}

// Ranges in rowid order, in parts of about equal span; their spans are counted within
// [first, last], the table's bounds.
std::vector<std::vector<RowidRange>> groupRanges(std::vector<RowidRange> ranges,
                                                 const BookDatabase::PassSplit& split, qint64 first,
                                                 qint64 last) {
    const auto span = [&](const RowidRange& range) -> quint64 {
        const qint64 low = std::max(range.first, first), high = std::min(range.second, last);
        return low > high ? 0 : quint64(high) - quint64(low) + 1;
    };
    quint64 total = 0;
    for (const RowidRange& range : ranges)
        total += span(range);
    const quint64 count = quint64(partCount(split, total, first, last));
    if (count < 2)
        return {std::move(ranges)};
    std::vector<std::vector<RowidRange>> parts(1);
    quint64 sum = 0;
    for (const RowidRange& range : ranges) {
        if (sum >= total / count * parts.size() && parts.size() < count && !parts.back().empty())
            parts.emplace_back();
        parts.back().push_back(range);
        sum += span(range);
    }
    return parts;
}

// Many short reads in one read transaction: the file is locked and checked once, not per read.
class ReadTransaction {
public:
    explicit ReadTransaction(SqliteDatabase& db)
        : m_db(db), m_own(sqlite3_get_autocommit(db.handle()) != 0) {
        if (m_own)
            m_db.exec(QStringLiteral("BEGIN"));
    }
    ~ReadTransaction() {
        if (!m_own)
            return;
        // Nothing was written: should the end fail, the read is given up all the same, so no
        // lock stays with the book.
        try {
            m_db.exec(QStringLiteral("COMMIT"));
        } catch (const SqliteError&) {
            try {
                m_db.exec(QStringLiteral("ROLLBACK"));
            } catch (const SqliteError&) {
            }
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    SqliteDatabase& m_db;
    bool m_own;
};

// A source condition of body LIKE terms joined by AND and OR (the form of a query; AND binds
// first): for each group of terms joined by AND, the literal runs of each term. Nothing for any
// other form.
using LiteralGroups = std::vector<std::vector<std::vector<std::string>>>;
std::optional<LiteralGroups> bodyLikeGroups(const JetCondition& source) {
    LiteralGroups groups;
    size_t param = 0;
    for (const QString& group : source.sql.split(QStringLiteral(" OR "))) {
        groups.emplace_back();
        for (const QString& term : group.split(QStringLiteral(" AND "))) {
            if (term != QLatin1String("\"body\" LIKE ?") || param >= source.params.size() ||
                source.params[param].typeId() != QMetaType::QString)
                return std::nullopt;
            try {
                groups.back().push_back(
                    JetLikePattern(filterPattern(source.params[param++])).literalRuns());
            } catch (const BookError&) {
                return std::nullopt; // the engine reports the pattern
            }
        }
    }
    if (param != source.params.size())
        return std::nullopt;
    return groups;
}

// A field's value as the record set gives it: ID a 64-bit number, page an int, others text.
QVariant fieldValue(const QString& column, const QVariant& value) {
    if (value.isNull())
        return QVariant();
    if (column == QLatin1String("ID"))
        return QVariant(value.toLongLong());
    if (column == QLatin1String("page"))
        return QVariant(value.toInt());
    return QVariant(value.toString());
}
} // namespace

Recordset::Recordset(BookDatabase* database, QObject* parent)
    : QObject(parent), m_database(database) {}

Recordset::~Recordset() = default;

void Recordset::setDatabase(BookDatabase* database) {
    m_database = database;
    m_rowids = RowidSet();
    m_sourceWhere.clear();
    m_sourceParams.clear();
    m_indexedFinds.clear(); // another book may have other indexes
    m_index = -1;
    m_noMatch = false;
}

void Recordset::refresh() {
    BookDatabase& db = requireDatabase(m_database);
    JetCondition source = parseJetSource(m_recordSource);
    if (hasCurrent())
        emit aboutToLeave();
    RowidSet rows;
    try {
        const std::optional<LiteralGroups> groups = bodyLikeGroups(source);
        if (source.sql.isEmpty()) {
            rows = wholeTable(db);
        } else if (groups) {
            rows = RowidSet::list(selectThroughFilter(source, *groups));
        } else {
            rows = RowidSet::list(selectInEngine(source));
        }
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
    m_rowids = std::move(rows);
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
void Recordset::find(FindStep step, const QString& criteria) {
    const bool forward = step == FindStep::Next || step == FindStep::First;
    const bool fromCurrent = step == FindStep::Next || step == FindStep::Previous;
    find(criteria, forward ? +1 : -1, fromCurrent);
}

qint64 Recordset::currentRowid() const {
    if (!hasCurrent())
        throw BookError(QCoreApplication::translate("Recordset", NoCurrentRecord));
    return m_rowids.at(m_index);
}

void Recordset::find(const QString& criteria, int direction, bool fromCurrent) {
    requireDatabase(m_database);
    const JetCondition condition = parseJetCriteria(criteria);
    const bool forward = direction > 0;
    // Where the search starts: the current record excluded; from BOF/EOF the whole set, or
    // nothing when the search runs off that end.
    std::optional<qint64> from;
    bool nothing = m_rowids.empty();
    if (fromCurrent && !nothing) {
        if (hasCurrent())
            from = m_rowids.at(m_index);
        else if ((forward && eof()) || (!forward && bof()))
            nothing = true;
    }

    long long found = -1;
    if (!nothing) {
        try {
            // One read of the book for the whole find: the look for changes by another program
            // and the find's own statements.
            const ReadTransaction read(m_database->sqlite());
            const std::optional<qint64> page = pageCriteria(condition);
            const std::optional<std::vector<std::string>> literals = bodyLiterals(condition);
            if (page && forward && !from)
                found = findPage(*page);
            else if (literals)
                found = findThroughFilter(condition, forward, from, *literals);
            else
                found = findInEngine(condition, forward, from);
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

// The first record on a page: in the whole book, from the book's page index once it has been
// read; else the engine, which stops at the first record on the page.
long long Recordset::findPage(qint64 page) {
    if (m_sourceWhere.isEmpty()) {
        const std::shared_ptr<const PageIndex> pages = m_database->pageIndex();
        if (pages && pages->usable()) {
            const qint64 rowid = pages->firstOnPage(page);
            if (rowid < 0)
                return -1;
            // A section added since this set was read is left to the engine.
            const long long found = m_rowids.indexOf(rowid);
            if (found >= 0)
                return found;
        }
    }
    JetCondition condition;
    condition.sql = QStringLiteral("\"page\" = ?");
    condition.params.push_back(QVariant(page));
    // One pass: it stops at the page's first section, sooner than parts could be handed out.
    return findInRanges(condition, true, std::nullopt, {{Least, Most}});
}

// The rowids of the records that meet a source condition, in one pass of the engine: in parts
// side by side on a large book.
std::vector<qint64> Recordset::selectInEngine(const JetCondition& source) {
    const BookDatabase::PassSplit& split = m_database->passSplit();
    std::vector<RowidRange> ranges{{Least, Most}};
    if (split.connections > 1) {
        const auto [first, last] = tableBounds(m_database->sqlite());
        ranges = passParts(split, Least, Most, first, last);
    }
    std::vector<std::vector<RowidRange>> parts;
    for (const RowidRange& range : ranges)
        parts.push_back({range});
    return selectInParts(source, parts);
}

// Each part's rowids in its ranges that meet the source condition, the parts' rowids joined in
// order: side by side where there are several parts, else on the book's own connection.
std::vector<qint64> Recordset::selectInParts(const JetCondition& source,
                                             const std::vector<std::vector<RowidRange>>& parts) {
    const QString sql =
        QStringLiteral("SELECT rowid FROM tblMain WHERE rowid BETWEEN ? AND ? AND (") + source.sql +
        QStringLiteral(") ORDER BY rowid");
    const auto select = [&](SqliteDatabase& db, const std::vector<RowidRange>& ranges,
                            std::vector<qint64>& rowids) {
        std::optional<ReadTransaction> transaction;
        if (ranges.size() > 1)
            transaction.emplace(db);
        // The statement ends before the transaction does.
        SqliteStatement statement(db, sql);
        for (size_t i = 0; i < source.params.size(); ++i)
            statement.bind(int(i) + 3, source.params[i]);
        for (const auto& [first, last] : ranges) {
            statement.reset();
            statement.bind(1, QVariant(first));
            statement.bind(2, QVariant(last));
            while (statement.step())
                rowids.push_back(statement.columnInt64(0));
        }
    };
    std::vector<SqliteDatabase*> connections;
    if (parts.size() > 1) {
        try {
            connections = m_database->passConnections(m_database->passSplit().connections);
        } catch (const SqliteError&) {
            // All on the book's own connection, which tells what is wrong, if anything.
        }
    }
    std::vector<qint64> rowids;
    if (connections.empty()) {
        std::vector<RowidRange> all;
        for (const std::vector<RowidRange>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        select(m_database->sqlite(), all, rowids);
        return rowids;
    }
    std::vector<std::vector<qint64>> found(parts.size());
    firstPartWithResult(int(parts.size()), connections, [&](int k, SqliteDatabase& db) {
        select(db, parts[size_t(k)], found[size_t(k)]);
        return false;
    });
    for (const std::vector<qint64>& part : found)
        rowids.insert(rowids.end(), part.begin(), part.end());
    return rowids;
}

namespace {
// Past this share of the book let through by the text filter, one pass of the engine over the
// whole book costs less than a pass over each range the filter gives.
constexpr double MostFilteredShare = 0.5;
} // namespace

// The rowids of a query of body LIKE terms: the engine reads only the parts of the book that
// the text filter lets through for some group of terms. Until the filter has been read, or where
// it rules out little, the engine reads the whole book.
std::vector<qint64> Recordset::selectThroughFilter(const JetCondition& source,
                                                   const LiteralGroups& groups) {
    const std::shared_ptr<const TextFilter> filter = m_database->textFilter();
    if (!filter)
        return selectInEngine(source);
    TextFilter::Blocks blocks;
    for (const auto& group : groups) {
        TextFilter::Blocks all;
        for (const std::vector<std::string>& literals : group) {
            // A query's terms are read from the bits alone: one pass over the kept text for each
            // term costs more than the engine's reading of the ranges they let through.
            const TextFilter::Blocks term = filter->candidates(literals);
            if (all.empty())
                all = term;
            else
                for (size_t b = 0; b < all.size(); ++b)
                    all[b] = all[b] && term[b];
        }
        if (blocks.empty())
            blocks = all;
        else
            for (size_t b = 0; b < blocks.size(); ++b)
                blocks[b] = blocks[b] || all[b];
    }
    if (TextFilter::share(blocks) > MostFilteredShare)
        return selectInEngine(source);
    std::vector<RowidRange> ranges = filter->ranges(blocks);
    const BookDatabase::PassSplit& split = m_database->passSplit();
    if (split.connections > 1) {
        const auto [first, last] = tableBounds(m_database->sqlite());
        return selectInParts(source, groupRanges(std::move(ranges), split, first, last));
    }
    return selectInParts(source, {ranges});
}

// A find of text in the body: the engine searches only the parts of the book that the text
// filter lets through, nearest first. Until the filter has been read, or where it rules out
// little, the engine searches the whole book.
long long Recordset::findThroughFilter(const JetCondition& condition, bool forward,
                                       std::optional<qint64> from,
                                       const std::vector<std::string>& literals) {
    const std::shared_ptr<const TextFilter> filter = m_database->textFilter();
    if (!filter)
        return findInEngine(condition, forward, from);
    // The next few blocks first, from the bits alone: a common word's next match usually lies
    // there, found long before a pass over the whole kept text would have ended.
    const TextFilter::Stretch near = filter->stretch(literals, from, forward, ShortLookBlocks);
    const long long nearby =
        near.candidates.empty() ? -1 : findInRanges(condition, forward, from, near.candidates);
    if (nearby >= 0)
        return nearby;
    if (near.end) {
        if (*near.end == (forward ? Most : Least))
            return -1;
        from = near.end; // on from beyond the stretch
    }
    const TextFilter::Blocks blocks = filter->candidates(literals, true);
    if (TextFilter::share(blocks) > MostFilteredShare)
        return findInEngine(condition, forward, from);
    std::vector<std::pair<qint64, qint64>> ranges = filter->ranges(blocks);
    if (!forward)
        std::reverse(ranges.begin(), ranges.end());
    return findInRanges(condition, forward, from, ranges);
}

long long Recordset::findInEngine(const JetCondition& condition, bool forward,
                                  std::optional<qint64> from) {
    const std::vector<RowidRange> parts = passRanges(forward, from);
    if (parts.size() > 1 && !answeredByIndex(condition, forward)) {
        std::vector<SqliteDatabase*> connections;
        try {
            connections = m_database->passConnections(m_database->passSplit().connections);
        } catch (const SqliteError&) {
            // One pass on the book's own connection, which tells what is wrong, if anything.
        }
        if (!connections.empty())
            return findInParts(condition, forward, parts, connections);
    }
    return findInRanges(condition, forward, from, {{Least, Most}});
}

// Whether the engine finds the record through an index (an ID, say) rather than reading the
// rows: a look-up that parts side by side would only slow down.
bool Recordset::answeredByIndex(const JetCondition& condition, bool forward) const {
    // The same find is asked again and again (the next section by ID, say): its plan is asked
    // once.
    const QString sql = findSql(condition, forward);
    if (const auto known = m_indexedFinds.constFind(sql); known != m_indexedFinds.cend())
        return *known;
    SqliteStatement plan(m_database->sqlite(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    bool indexed = false;
    while (!indexed && plan.step())
        indexed = plan.column(3).toString().contains(QLatin1String(" INDEX "));
    m_indexedFinds.insert(sql, indexed);
    return indexed;
}

std::vector<RowidRange> Recordset::passRanges(bool forward, std::optional<qint64> from) const {
    if (m_rowids.empty() || (from && *from == (forward ? Most : Least)))
        return {{Least, Most}};
    const qint64 low = from && forward ? *from + 1 : Least;
    const qint64 high = from && !forward ? *from - 1 : Most;
    std::vector<RowidRange> parts = passParts(m_database->passSplit(), low, high, m_rowids.at(0),
                                              m_rowids.at(m_rowids.size() - 1));
    if (!forward)
        std::reverse(parts.begin(), parts.end());
    return parts;
}

QString Recordset::findSql(const JetCondition& condition, bool forward) const {
    QString sql = QStringLiteral("SELECT rowid FROM tblMain WHERE rowid BETWEEN ? AND ? AND ");
    if (!m_sourceWhere.isEmpty())
        sql += QLatin1Char('(') + m_sourceWhere + QStringLiteral(") AND ");
    sql += QLatin1Char('(') + condition.sql + QLatin1Char(')');
    sql += forward ? QStringLiteral(" ORDER BY rowid LIMIT 1")
                   : QStringLiteral(" ORDER BY rowid DESC LIMIT 1");
    return sql;
}

void Recordset::bindFind(SqliteStatement& select, const JetCondition& condition) const {
    int p = 3;
    for (const QVariant& v : m_sourceParams)
        select.bind(p++, v);
    for (const QVariant& v : condition.params)
        select.bind(p++, v);
}

std::unique_ptr<SqliteStatement>
Recordset::findStatement(SqliteDatabase& db, const JetCondition& condition, bool forward) const {
    auto select = std::make_unique<SqliteStatement>(db, findSql(condition, forward));
    bindFind(*select, condition);
    return select;
}

// The statement, bound again for each row found: the nearest match, then, should that row not
// be in this set, the next one beyond it.
long long Recordset::nearestInSet(SqliteStatement& select, qint64 first, qint64 last,
                                  bool forward) const {
    while (first <= last) {
        select.reset();
        select.bind(1, QVariant(first));
        select.bind(2, QVariant(last));
        if (!select.step())
            return -1;
        const qint64 rowid = select.columnInt64(0);
        const long long found = m_rowids.indexOf(rowid);
        if (found >= 0)
            return found;
        if (forward ? rowid == Most : rowid == Least)
            return -1;
        if (forward)
            first = rowid + 1;
        else
            last = rowid - 1;
    }
    return -1;
}

// One statement, bound again for each range: the book's kept one, since a find next is asked
// again and again.
long long Recordset::findInRanges(const JetCondition& condition, bool forward,
                                  std::optional<qint64> from,
                                  const std::vector<std::pair<qint64, qint64>>& ranges) {
    SqliteStatement& select = m_database->keptStatement(findSql(condition, forward));
    const auto done = qScopeGuard([&select] { select.reset(); });
    bindFind(select, condition);
    for (auto [first, last] : ranges) {
        // Only what lies beyond the current record.
        if (from) {
            if (forward ? *from == Most : *from == Least)
                break; // nothing lies beyond
            if (forward)
                first = std::max(first, *from + 1);
            else
                last = std::min(last, *from - 1);
        }
        const long long found = nearestInSet(select, first, last, forward);
        if (found >= 0)
            return found;
    }
    return -1;
}

// The nearest match counts once every part before it (in the direction of the search) has
// ended without one; the parts beyond a match are stopped.
long long Recordset::findInParts(const JetCondition& condition, bool forward,
                                 const std::vector<RowidRange>& parts,
                                 const std::vector<SqliteDatabase*>& connections) const {
    std::vector<long long> found(parts.size(), -1);
    const int part =
        firstPartWithResult(int(parts.size()), connections, [&](int k, SqliteDatabase& db) {
            const std::unique_ptr<SqliteStatement> select = findStatement(db, condition, forward);
            found[size_t(k)] =
                nearestInSet(*select, parts[size_t(k)].first, parts[size_t(k)].second, forward);
            return found[size_t(k)] >= 0;
        });
    return part < 0 ? -1 : found[size_t(part)];
}

Recordset::Bookmark Recordset::bookmark() const {
    return currentRowid();
}

void Recordset::setBookmark(Bookmark bookmark) {
    const long long index = m_rowids.indexOf(bookmark);
    if (index < 0)
        throw BookError(tr("Not a valid bookmark."));
    moveTo(index);
}

QVariant Recordset::field(const QString& name) const {
    const QString column = jetFieldName(name.trimmed());
    if (column.isEmpty())
        throw BookError(tr("Item not found in this collection: %1").arg(name));
    const qint64 rowid = currentRowid();
    BookDatabase& db = requireDatabase(m_database);
    try {
        SqliteStatement select(db.sqlite(), QStringLiteral("SELECT \"%1\" FROM tblMain WHERE "
                                                           "rowid = ?")
                                                .arg(column));
        select.bind(1, QVariant(rowid));
        if (!select.step())
            throw BookError(tr("Record is deleted."));
        return fieldValue(column, select.column(0));
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}

Recordset::Records Recordset::records(long long first, int count, const QStringList& fields) const {
    Records out;
    first = std::max(0LL, first);
    const long long last = std::min<long long>(first + count, m_rowids.size()) - 1;
    if (last < first)
        return out;
    QStringList columns, quoted;
    for (const QString& name : fields) {
        const QString column = jetFieldName(name.trimmed());
        if (column.isEmpty())
            throw BookError(tr("Item not found in this collection: %1").arg(name));
        columns << column;
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
    }
    BookDatabase& db = requireDatabase(m_database);
    try {
        // Consecutive rowids are one range; others are listed.
        const bool unbroken = m_rowids.isUnbroken(first, last);
        QString sql = QStringLiteral("SELECT rowid, ") + quoted.join(QLatin1Char(',')) +
                      QStringLiteral(" FROM tblMain WHERE rowid ");
        if (unbroken) {
            sql += QStringLiteral("BETWEEN ? AND ?");
        } else {
            QStringList marks;
            for (long long i = first; i <= last; ++i)
                marks << QStringLiteral("?");
            sql += QStringLiteral("IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        SqliteStatement select(db.sqlite(), sql + QStringLiteral(" ORDER BY rowid"));
        if (unbroken) {
            select.bind(1, QVariant(m_rowids.at(first)));
            select.bind(2, QVariant(m_rowids.at(last)));
        } else {
            for (long long i = first; i <= last; ++i)
                select.bind(int(i - first) + 1, QVariant(m_rowids.at(i)));
        }
        for (long long i = first; i <= last; ++i) {
            if (!select.step() || select.columnInt64(0) != m_rowids.at(i)) {
                out.complete = false;
                break;
            }
            std::vector<QVariant> row;
            row.reserve(size_t(columns.size()));
            for (int c = 0; c < columns.size(); ++c)
                row.push_back(fieldValue(columns[c], select.column(c + 1)));
            out.rows.push_back(std::move(row));
        }
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
    return out;
}

void Recordset::setNote(const QString& note) {
    setNote(currentRowid(), note);
}

void Recordset::setNote(Bookmark rowid, const QString& note) {
    BookDatabase& db = requireDatabase(m_database);
    try {
        SqliteDatabase& writer = db.forWriting();
        SqliteStatement update(writer,
                               QStringLiteral("UPDATE tblMain SET note = ? WHERE rowid = ?"));
        update.bind(1, QVariant(note));
        update.bind(2, QVariant(rowid));
        update.step();
        if (writer.changes() == 0)
            throw BookError(tr("Record is deleted."));
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}
