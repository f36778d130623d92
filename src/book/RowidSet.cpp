/*
 * Holds rowids as run bounds or a sorted vector and finds positions by subtraction or binary
 * search; an empty vector selects the bounds.
 */
#include "book/RowidSet.h"

#include <algorithm>

RowidSet RowidSet::run(qint64 first, qint64 count) {
    RowidSet set;
    set.m_runFirst = first;
    set.m_runCount = std::max<qint64>(0, count);
    return set;
}

RowidSet RowidSet::list(std::vector<qint64> sorted) {
    RowidSet set;
    set.m_list = std::move(sorted);
    return set;
}

long long RowidSet::lowerBound(qint64 rowid) const {
    if (m_list.empty()) {
        if (rowid <= m_runFirst)
            return 0;
        // For the run 10..14, 12 gives 2 and 99 is capped at the size, 5.
        return std::min<qint64>(rowid - m_runFirst, m_runCount);
    }
    return std::lower_bound(m_list.begin(), m_list.end(), rowid) - m_list.begin();
}

long long RowidSet::indexOf(qint64 rowid) const {
    const long long index = lowerBound(rowid);
    return index < size() && at(index) == rowid ? index : -1;
}
