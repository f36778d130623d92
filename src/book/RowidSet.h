#pragma once
// The ordered rowids of a record set. The whole table of a book is usually the unbroken run
// 1..n; such a run is kept as its bounds, so that opening a book reads no rowid.
#include <QtGlobal>
#include <vector>

class RowidSet {
public:
    RowidSet() = default;
    static RowidSet run(qint64 first, qint64 count); // first, first + 1, ..., first + count - 1
    static RowidSet list(std::vector<qint64> sorted);

    long long size() const { return m_list.empty() ? m_runCount : (long long)m_list.size(); }
    bool empty() const { return size() == 0; }
    qint64 at(long long index) const {
        return m_list.empty() ? m_runFirst + index : m_list[size_t(index)];
    }
    // The position of a rowid, -1 when it is not in the set.
    long long indexOf(qint64 rowid) const;
    // The position of the first rowid not below `rowid` (size() when there is none).
    long long lowerBound(qint64 rowid) const;
    // True when positions first..last hold consecutive rowids.
    bool isUnbroken(long long first, long long last) const {
        return at(last) - at(first) == last - first;
    }

private:
    std::vector<qint64> m_list;
    qint64 m_runFirst = 0;
    qint64 m_runCount = 0;
};
