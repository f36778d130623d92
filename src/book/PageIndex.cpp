#include "book/PageIndex.h"

#include <algorithm>

void PageIndex::add(qint64 rowid, bool isNull, bool isWhole, qint64 page) {
    if (!m_usable || isNull) // on no page: never found by a page number
        return;
    if (!isWhole) {
        m_usable = false;
        m_first.clear();
        m_first.shrink_to_fit();
        return;
    }
    // Pages normally never fall along the reading order; every change of page is kept.
    if (!m_havePage || page != m_lastPage)
        m_first.emplace_back(page, rowid);
    m_havePage = true;
    m_lastPage = page;
}

void PageIndex::finish() {
    // Should a page come back later, its first section is the one that counts.
    std::stable_sort(m_first.begin(), m_first.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_first.erase(std::unique(m_first.begin(), m_first.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  m_first.end());
    m_first.shrink_to_fit();
}

qint64 PageIndex::firstOnPage(qint64 page) const {
    const auto it =
        std::lower_bound(m_first.begin(), m_first.end(), page,
                         [](const std::pair<qint64, qint64>& e, qint64 p) { return e.first < p; });
    return it != m_first.end() && it->first == page ? it->second : -1;
}
