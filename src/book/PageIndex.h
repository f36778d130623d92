#pragma once
// The first section of each printed page in the whole book, read once, so that going to a page
// is a lookup and not a scan of the book. It is filled along the reading order, one section at
// a time (see BookScan), and then finished.
#include "book/LargeVector.h"

#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

class KeptReader;
class KeptWriter;

class PageIndex {
public:
    // The next section along the reading order: its rowid, and its page when the page is a
    // whole number (`isNull` for a Null page; `isWhole` false for any other value).
    void add(qint64 rowid, bool isNull, bool isWhole, qint64 page);
    // Sorts by page; no section is added after.
    void finish();

    // False when some section's page is neither a whole number nor Null: such a book is
    // searched by the engine instead.
    bool usable() const { return m_usable; }
    // The rowid of the first section on `page`, -1 when no section is on it.
    qint64 firstOnPage(qint64 page) const;

    // A finished index as kept between runs (see KeptIndex.h); null when what is read does not
    // hold together.
    void save(KeptWriter& out) const;
    static std::shared_ptr<PageIndex> load(KeptReader& in);

private:
    LargeVector<std::pair<qint64, qint64>> m_first; // (page, rowid), sorted by page
    bool m_usable = true;
    bool m_havePage = false;
    qint64 m_lastPage = 0;
};
