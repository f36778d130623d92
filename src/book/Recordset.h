#pragma once
// The data control's record set over the book: the whole table ("tblMain") or the rows of a
// "SELECT * FROM tblMain WHERE ..." text, in reading (rowid) order. It keeps the ordered rowids
// of its source and reads fields on demand; finds run in SQLite from the current position.
//
// Signals: aboutToLeave before the current record changes (bound controls write back here,
// and before the record source is refreshed); repositioned after every change of the current
// record, after every find (a failed one too), after a bookmark assignment and after a refresh.
//
// Criteria and source texts are Jet texts (see JetSql.h). Errors throw BookError.
#include "book/ParallelPass.h"
#include "book/RowidSet.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BookDatabase;
class SqliteDatabase;
class SqliteStatement;
struct JetCondition;

// Which record a find looks for: the first or last of the set, or the next after or previous
// before the current one.
enum class FindStep { Next, Previous, First, Last };

class Recordset : public QObject {
    Q_OBJECT
public:
    using Bookmark = qint64; // the rowid of a record
    // The blocks of the book's text filter that a find of text looks at first, beyond the
    // current record, before it reads the whole kept text.
    static constexpr int ShortLookBlocks = 32;

    explicit Recordset(BookDatabase* database = nullptr, QObject* parent = nullptr);
    ~Recordset() override;

    void setDatabase(BookDatabase* database);
    BookDatabase* database() const { return m_database; }

    // The record source: "tblMain" or a SELECT text. Takes effect on refresh().
    void setRecordSource(const QString& source) { m_recordSource = source; }
    const QString& recordSource() const { return m_recordSource; }
    // Re-reads the source and makes its first record current (EOF and BOF when empty). A new
    // set: NoMatch is cleared. A source that does not parse throws and changes nothing.
    void refresh();

    // A move on an empty set, moveNext at EOF and movePrevious at BOF change nothing.
    void moveFirst();
    void moveLast();
    void moveNext();     // past the last record: EOF, no current record
    void movePrevious(); // before the first record: BOF, no current record

    // Finds by a Jet criteria text. First/Last search the whole source; Next/Previous start
    // after/before the current record. A failed find leaves the current record and sets NoMatch.
    void findFirst(const QString& criteria);
    void findLast(const QString& criteria);
    void findNext(const QString& criteria);
    void findPrevious(const QString& criteria);
    // The find of this step.
    void find(FindStep step, const QString& criteria);

    bool bof() const;
    bool eof() const;
    bool noMatch() const { return m_noMatch; }
    // True only inside the repositioned notification of a find that located nothing (NoMatch
    // alone stays set over the moves that follow, so it cannot tell which notification
    // answers the find).
    bool repositionFollowsFailedFind() const { return m_failedFindNotice; }
    bool hasCurrent() const { return !bof() && !eof(); }

    Bookmark bookmark() const;           // throws when there is no current record
    void setBookmark(Bookmark bookmark); // throws for a record not in the set

    int recordCount() const { return int(m_rowids.size()); }
    // 0-based position of the current record, -1 when there is none.
    long long absolutePosition() const { return hasCurrent() ? m_index : -1; }

    // A field of the current record by name (any letter case); a null QVariant for Null.
    // Throws when there is no current record or no such field.
    QVariant field(const QString& name) const;

    // The fields (names in any letter case) of up to `count` records from position `first` on,
    // read in one statement, without moving. The list stops before a record that can no longer
    // be read (removed from the file meanwhile); `complete` tells whether it did.
    struct Records {
        std::vector<std::vector<QVariant>> rows; // each in the order of the fields asked for
        bool complete = true;
    };
    Records records(long long first, int count, const QStringList& fields) const;

    // Writes the note field of the current record. Throws BookError with the reason when the
    // file refuses the write (read-only, locked) or there is no current record.
    void setNote(const QString& note);
    // Writes the note field of the record with this bookmark, whether or not it is in the
    // current set (a note kept from an earlier query). Throws BookError as above, and when
    // the record is gone.
    void setNote(Bookmark record, const QString& note);

signals:
    void aboutToLeave();
    void repositioned();

private:
    void find(const QString& criteria, int direction, bool fromCurrent);
    void moveTo(long long index);
    qint64 currentRowid() const; // throws when there is no current record
    long long findPage(qint64 page);
    std::vector<qint64> selectInEngine(const JetCondition& source);
    std::vector<qint64> selectInParts(const JetCondition& source,
                                      const std::vector<std::vector<RowidRange>>& parts);
    std::vector<qint64>
    selectThroughFilter(const JetCondition& source,
                        const std::vector<std::vector<std::vector<std::string>>>& groups);
    long long findThroughFilter(const JetCondition& condition, bool forward,
                                std::optional<qint64> from,
                                const std::vector<std::string>& literals);
    long long findInEngine(const JetCondition& condition, bool forward, std::optional<qint64> from);
    bool answeredByIndex(const JetCondition& condition, bool forward) const;
    // The nearest record in the direction of the search that meets the condition, within each
    // rowid range in turn (in the order given) and beyond `from`; -1 when there is none.
    long long findInRanges(const JetCondition& condition, bool forward, std::optional<qint64> from,
                           const std::vector<std::pair<qint64, qint64>>& ranges);
    // The same over ranges that follow one another, each searched on a connection of its own,
    // side by side.
    long long findInParts(const JetCondition& condition, bool forward,
                          const std::vector<RowidRange>& parts,
                          const std::vector<SqliteDatabase*>& connections) const;
    // A find's statement on `db`, its two first parameters the range, the others bound.
    QString findSql(const JetCondition& condition, bool forward) const;
    void bindFind(SqliteStatement& select, const JetCondition& condition) const;
    std::unique_ptr<SqliteStatement>
    findStatement(SqliteDatabase& db, const JetCondition& condition, bool forward) const;
    // The nearest row in [first, last] that the find's statement gives and this set holds (a
    // row that joined the source after the last refresh is passed over); -1 when there is none.
    long long nearestInSet(SqliteStatement& select, qint64 first, qint64 last, bool forward) const;
    // The ranges of a pass over everything beyond `from`, in the order of the search: in parts
    // side by side on a large book, else one.
    std::vector<RowidRange> passRanges(bool forward, std::optional<qint64> from) const;

    BookDatabase* m_database = nullptr;
    QString m_recordSource = QStringLiteral("tblMain");
    QString m_sourceWhere; // SQLite condition of the source, empty for the whole table
    std::vector<QVariant> m_sourceParams;
    RowidSet m_rowids;
    long long m_index = -1; // -1 BOF, size() EOF
    bool m_noMatch = false;
    bool m_failedFindNotice = false;
    mutable QHash<QString, bool> m_indexedFinds; // by find statement: whether an index answers it
};
