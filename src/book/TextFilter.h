#pragma once
// A small summary of the book's text that lets a search skip most of it. The sections, in
// reading order, are cut into blocks of about a kilobyte of text; each block keeps a bit set of
// the three-byte runs of its text without accents and apostrophe styles (see SearchFolding.h),
// case-folded (see CaseFold.h), hashed. A folded literal can
// occur in a section of a block only where every three-byte run of the literal has its bit set.
#include <QtGlobal>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

class SqliteDatabase;

class TextFilter {
public:
    using Blocks = std::vector<bool>;

    // Reads every body of tblMain once. Throws SqliteError.
    explicit TextFilter(SqliteDatabase& db);
    // Reads the bodies of the rowids first..last once (a part of the book, so that parts can be
    // read side by side); stops early, incomplete, once `cancelled` is set. Throws SqliteError.
    TextFilter(SqliteDatabase& db, qint64 first, qint64 last,
               const std::atomic<bool>* cancelled = nullptr);
    // The filter of this part followed by the next part along the reading order (whose bits
    // are taken over, not copied).
    void append(TextFilter&& next);

    // The share of the book (0..1) that these blocks hold, by number of blocks.
    static double share(const Blocks& blocks);

    // Which blocks may hold a section whose body holds every literal (folded UTF-8). A literal
    // shorter than three bytes rules nothing out.
    Blocks candidates(const std::vector<std::string>& literals) const;
    // The rowid ranges (first, last; in reading order, apart) of these blocks.
    std::vector<std::pair<qint64, qint64>> ranges(const Blocks& blocks) const;

    std::vector<std::pair<qint64, qint64>>
    candidateRanges(const std::vector<std::string>& literals) const {
        return ranges(candidates(literals));
    }

private:
    static constexpr int BlockBits = 1024;
    static constexpr int BlockWords = BlockBits / 64;
    std::vector<qint64> m_firstRowid; // of each block
    // BlockWords per block, in one vector for each part read.
    std::vector<std::vector<quint64>> m_bits;
    qint64 m_lastRowid = 0;
    bool m_empty = true; // no section read
};
