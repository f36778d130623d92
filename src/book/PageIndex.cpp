#include "book/PageIndex.h"

#include "book/KeptFile.h"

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

void PageIndex::save(KeptWriter& out) const {
    out.put(m_usable ? 1 : 0);
    out.putArray(m_first);
}

std::shared_ptr<PageIndex> PageIndex::load(KeptReader& in) {
    auto pages = std::make_shared<PageIndex>();
    const qint64 usable = in.get();
    if (!in.getArray(pages->m_first) || (usable != 0 && usable != 1))
        return nullptr;
    pages->m_usable = usable == 1;
    // Sorted by page, each page once, as finish() leaves it.
    if (std::adjacent_find(pages->m_first.begin(), pages->m_first.end(),
                           [](const auto& a, const auto& b) { return a.first >= b.first; }) !=
        pages->m_first.end())
        return nullptr;
    return pages;
}
