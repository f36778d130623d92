#pragma once
// A small summary of the book's text that lets a search skip most of it. The sections, in
// reading order, are cut into blocks of about a kilobyte of text; each block keeps a bit set of
// the three-byte runs of its text without accents and apostrophe styles (see SearchFolding.h),
// case-folded (see CaseFold.h), hashed. A folded literal can
// occur in a section of a block only where every three-byte run of the literal has its bit set.
#include "book/LargeVector.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KeptReader;
class KeptWriter;
class SqliteDatabase;

class TextFilter {
public:
    using Blocks = std::vector<bool>;

    // Reads every body of tblMain once. Throws SqliteError.
    explicit TextFilter(SqliteDatabase& db);
    // Reads the bodies of the rowids first..last once (a part of the book, so that parts can be
    // read side by side); stops early, incomplete, once `cancelled` is set. Throws SqliteError.
    // With `textPath`, the folded text itself is kept as well, in that file (written beside it
    // and renamed into place once complete; it stays when the filter goes).
    TextFilter(SqliteDatabase& db, qint64 first, qint64 last,
               const std::atomic<bool>* cancelled = nullptr, const QString& textPath = {});
    ~TextFilter();
    TextFilter(TextFilter&&) noexcept;
    TextFilter& operator=(TextFilter&&) noexcept;
    // The filter of this part followed by the next part along the reading order (whose bits
    // are taken over, not copied).
    void append(TextFilter&& next);

    // The filter as kept between runs (see KeptIndex.h): its bits, and which files hold its
    // folded text (each part's file named by `textPath`).
    void save(KeptWriter& out) const;
    // Null when what is read does not hold together, or a file of folded text is not the one
    // saved (its size, inode or modification time differ).
    static std::unique_ptr<TextFilter> load(KeptReader& in,
                                            const std::function<QString(int part)>& textPath);

    // The share of the book (0..1) that these blocks hold, by number of blocks.
    static double share(const Blocks& blocks);

    // Which blocks may hold a section whose body holds every literal (folded UTF-8). A literal
    // shorter than three bytes rules nothing out. Where the bits let much of the book through
    // and the folded text is kept, with `readText` the blocks whose text holds each literal (one
    // pass over the whole text: worth it for a search that must go through the whole book, not
    // for one that wants its first matches soon).
    Blocks candidates(const std::vector<std::string>& literals, bool readText = false) const;
    bool keepsText() const;
    // The rowid ranges (first, last; in reading order, apart) of these blocks.
    std::vector<std::pair<qint64, qint64>> ranges(const Blocks& blocks) const;

    std::vector<std::pair<qint64, qint64>>
    candidateRanges(const std::vector<std::string>& literals) const {
        return ranges(candidates(literals));
    }

    // The first `blocks` blocks that a search beyond the rowid `from` meets, in its direction
    // (from the book's start or end without `from`), from the bits alone: the rowid ranges of
    // those that may hold every literal, beyond `from` and in the order of the search, and the
    // last rowid the stretch covers (the least or greatest rowid there can be where it reaches
    // the book's end; none where it covers nothing).
    struct Stretch {
        std::vector<std::pair<qint64, qint64>> candidates;
        std::optional<qint64> end;
    };
    Stretch stretch(const std::vector<std::string>& literals, std::optional<qint64> from,
                    bool forward, int blocks) const;
    // Of a rowid range of blocks the bits let through (as stretch() and ranges() give), the
    // rowid ranges of those whose kept folded text holds every literal: the text of a few blocks
    // read, cheaper than the engine's reading of their sections. The range as it is where the
    // text is not kept or cannot be read, or where the range runs over many blocks (a common
    // word, which most of them hold).
    std::vector<std::pair<qint64, qint64>> holdingText(const std::vector<std::string>& literals,
                                                       std::pair<qint64, qint64> range) const;

private:
    static constexpr int BlockBits = 1024;
    static constexpr int BlockWords = BlockBits / 64;
    LargeVector<qint64> m_firstRowid; // of each block
    // BlockWords per block, in one vector for each part read.
    std::vector<LargeVector<quint64>> m_bits;
    // The folded text of each part: its sections, each ended by a zero byte, with where each of
    // its blocks begins.
    struct Text;
    std::vector<std::unique_ptr<Text>> m_texts; // none, or one for each part
    Blocks bitCandidates(const std::vector<std::string>& literals) const;
    const quint64* blockBits(size_t block) const;
    // The block that holds the rowid (the first block for a rowid before it).
    size_t blockHolding(qint64 rowid) const;
    // The rowids of a block, first and last.
    std::pair<qint64, qint64> blockRowids(size_t block) const;
    void textCandidates(const std::string& literal, Blocks& blocks) const;
    std::optional<Blocks> partTextCandidates(size_t part, const std::string& literal) const;
    qint64 m_lastRowid = 0;
    bool m_empty = true; // no section read

    TextFilter() = default;
};
