#pragma once
// The first record of each printed page in a record set, read once, so that going to a page is
// a lookup and not a scan of the book.
#include "book/RowidSet.h"

#include <utility>
#include <vector>

class SqliteDatabase;

class PageIndex {
public:
    // Reads the page of every record of the set (one pass over the table). Throws SqliteError.
    PageIndex(SqliteDatabase& db, const RowidSet& rows);

    // False when some record's page is neither a whole number nor Null: such a set is searched
    // by the engine instead.
    bool usable() const { return m_usable; }
    // The position of the first record on `page`, -1 when no record is on it.
    long long firstOnPage(qint64 page) const;

private:
    std::vector<std::pair<qint64, long long>> m_first; // (page, position), sorted by page
    bool m_usable = true;
};
