#include "book/PageIndex.h"

#include "platform/Sqlite.h"

#include <algorithm>
#include <sqlite3.h>

PageIndex::PageIndex(SqliteDatabase& db, const RowidSet& rows) {
    if (rows.empty())
        return;
    SqliteStatement select(db, QStringLiteral("SELECT rowid, page FROM tblMain WHERE rowid "
                                              "BETWEEN ? AND ? ORDER BY rowid"));
    select.bind(1, QVariant(rows.at(0)));
    select.bind(2, QVariant(rows.at(rows.size() - 1)));
    sqlite3_stmt* stmt = select.handle();
    long long position = 0;
    bool havePage = false;
    qint64 lastPage = 0;
    while (select.step()) {
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        // Both run in rowid order: the set's next member is found by walking forward.
        while (position < rows.size() && rows.at(position) < rowid)
            ++position;
        if (position == rows.size())
            break;
        if (rows.at(position) != rowid)
            continue; // not in this set
        const int type = sqlite3_column_type(stmt, 1);
        if (type == SQLITE_NULL) { // on no page: never found by a page number
            ++position;
            continue;
        }
        if (type != SQLITE_INTEGER) {
            m_usable = false;
            m_first.clear();
            return;
        }
        const qint64 page = sqlite3_column_int64(stmt, 1);
        // Pages normally never fall along the reading order; every change of page is kept.
        if (!havePage || page != lastPage)
            m_first.emplace_back(page, position);
        havePage = true;
        lastPage = page;
        ++position;
    }
    // Should a page come back later, its first record is the one that counts.
    std::stable_sort(m_first.begin(), m_first.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_first.erase(std::unique(m_first.begin(), m_first.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  m_first.end());
    m_first.shrink_to_fit();
}

long long PageIndex::firstOnPage(qint64 page) const {
    const auto it = std::lower_bound(
        m_first.begin(), m_first.end(), page,
        [](const std::pair<qint64, long long>& e, qint64 p) { return e.first < p; });
    return it != m_first.end() && it->first == page ? it->second : -1;
}
