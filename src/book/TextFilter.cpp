/*
 * Narrows a text search over tblMain to the rowid ranges that may hold some literals. Sections are
 * read in rowid order, folded and grouped into blocks; a block gets a bitmap of hashed trigrams,
 * and a part can also keep its folded text in a file. Searches test the bitmaps first and can then
 * confirm with the kept text. Block numbers run on across the parts, so m_firstRowid, m_bits and
 * m_texts must stay in step and in ascending rowid order. Literals are compared byte by byte, so
 * they must come folded as the text was.
 */
#include "book/TextFilter.h"

#include "book/CaseFold.h"
#include "book/KeptFile.h"
#include "book/SearchFolding.h"
#include "platform/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
// About 1 KB of text per block and one bit per byte of text (an eighth of the text's size in
// all): a block of ordinary prose sets about a third of its bits, and the smaller the blocks,
// the fewer words that occur only apart pass as if they were together.
constexpr size_t BlockTextBytes = 1024;

// Packs three bytes into 24 bits, multiplies modulo 2^32 and keeps the top `bits` bits, so the
// result is below 2^bits. Different trigrams can share a bit: a clear bit proves a trigram absent,
// a set one does not prove it present.
inline quint32 trigramBit(const unsigned char* p, int bits) {
    const quint32 t = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
    return (t * 0x9E3779B1u) >> (32 - bits);
}

// The text without its accents and apostrophe styles (see SearchFolding.h); ASCII as it is.
std::string_view withoutAccents(std::string_view utf8, std::string& storage) {
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (unsigned char)c < 0x80; }))
        return utf8;
    // The view returned now points into `storage`, which must outlive it unchanged; on the ASCII
    // path it points into the caller's bytes.
    storage = foldForSearch(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).toStdString();
    return storage;
}

constexpr int log2(int n) {
    return n <= 1 ? 0 : 1 + log2(n / 2);
}

// The folded text is written and read in pieces of this size.
constexpr size_t TextPieceBytes = 1 << 20;
// Below this share of the book let through by the bits, reading the kept text costs more than it
// saves.
constexpr double TextWorthShare = 0.05;
} // namespace

// One part's folded text on disk. `size` also counts the bytes still in `pending`, so a block
// start taken from it is the right file offset before anything is written. The descriptor is owned
// here and still reads the file after complete(), as a rename leaves it open.
struct TextFilter::Text {
    int fd = -1;
    qint64 size = 0;
    LargeVector<qint64> blockStart; // of each block of the part, in the file
    std::string pending;            // not yet written

    ~Text() {
        if (fd >= 0)
            ::close(fd);
    }
    QString path;
    // Written beside `target`, for this user only; renamed into place by complete().
    bool open(const QString& target) {
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        path = target;
        const QByteArray part = QFile::encodeName(target + QStringLiteral(".part"));
        ::unlink(part.constData()); // left by a read that did not end
        // O_EXCL refuses a name that exists, hence the unlink before it. Read access is needed
        // because searches use this same descriptor.
        fd = ::open(part.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0;
    }
    bool complete() {
        return flush() && ::rename(QFile::encodeName(path + QStringLiteral(".part")).constData(),
                                   QFile::encodeName(path).constData()) == 0;
    }
    // The file's identity, as kept with the filter: its inode and modification time.
    bool identity(qint64& inode, qint64& modified) const {
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            return false;
        inode = qint64(info.st_ino);
        modified = qint64(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        return info.st_size == size;
    }
    bool flush() {
        if (!writeAll(fd, pending.data(), pending.size()))
            return false;
        pending.clear();
        return true;
    }
    // The zero byte keeps a literal that has none itself from matching across the end of one
    // section and the start of the next.
    void add(const std::string& folded) {
        pending += folded;
        pending += '\0';
        size += qint64(folded.size()) + 1;
    }
};

// Defaulted here, where Text is complete, because destroying a unique_ptr<Text> has to delete a
// Text.
TextFilter::~TextFilter() = default;
TextFilter::TextFilter(TextFilter&&) noexcept = default;
TextFilter& TextFilter::operator=(TextFilter&&) noexcept = default;

bool TextFilter::keepsText() const {
    return !m_texts.empty();
}

TextFilter::TextFilter(SqliteDatabase& db)
    : TextFilter(db, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()) {}

// Reads one part in a single pass. When `cancelled` is set it stops between rows, and the filter
// covers just the rows read so far, without text. Trouble with the text file is no error: if it
// cannot be opened, written or renamed, the bits are still built.
TextFilter::TextFilter(SqliteDatabase& db, qint64 first, qint64 last,
                       const std::atomic<bool>* cancelled, const QString& textPath) {
    auto text = std::make_unique<Text>();
    if (textPath.isEmpty() || !text->open(textPath))
        text.reset();
    constexpr int bits = log2(BlockBits);
    SqliteStatement select(db, QStringLiteral("SELECT rowid, body FROM tblMain WHERE rowid "
                                              "BETWEEN ? AND ? ORDER BY rowid"));
    select.bind(1, QVariant(first));
    select.bind(2, QVariant(last));
    sqlite3_stmt* stmt = select.handle();
    std::string plain, folded;
    size_t blockBytes = BlockTextBytes; // a new block at the first section
    quint64* block = nullptr;
    LargeVector<quint64>& bitsOfPart = m_bits.emplace_back();
    while (select.step()) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return;
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        m_lastRowid = rowid;
        m_empty = false;
        // A block closes after the section that brings it to BlockTextBytes, so no section is
        // split. Sections of 600, 500 and 300 folded bytes give blocks of 1100 and 300.
        if (blockBytes >= BlockTextBytes) {
            m_firstRowid.push_back(rowid);
            bitsOfPart.resize(bitsOfPart.size() + BlockWords, 0);
            // Taken anew for each block, as the resize can move the array.
            block = bitsOfPart.data() + bitsOfPart.size() - BlockWords;
            blockBytes = 0;
            if (text)
                text->blockStart.push_back(text->size);
        }
        // The text is asked for before its byte count: this call may convert the value to UTF-8,
        // and the count must be that of the result.
        const auto* body = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (!body) {
            if (text)
                text->add(std::string());
            continue;
        }
        foldToUtf8(
            withoutAccents(std::string_view(body, size_t(sqlite3_column_bytes(stmt, 1))), plain),
            folded);
        if (text) {
            text->add(folded);
            if (text->pending.size() >= TextPieceBytes && !text->flush())
                text.reset(); // the folder is full: the bits alone serve
        }
        const auto* p = reinterpret_cast<const unsigned char*>(folded.data());
        for (size_t i = 0; i + 3 <= folded.size(); ++i) {
            const quint32 bit = trigramBit(p + i, bits);
            block[bit / 64] |= quint64(1) << (bit % 64);
        }
        blockBytes += folded.size();
    }
    bitsOfPart.shrink_to_fit();
    m_firstRowid.shrink_to_fit();
    if (text && text->complete()) {
        text->blockStart.shrink_to_fit();
        text->pending = std::string();
        m_texts.push_back(std::move(text));
    }
}

// `next` must cover rowids above those here, since its first rowids go on the end of an array that
// blockHolding() searches as sorted.
void TextFilter::append(TextFilter&& next) {
    if (next.m_empty)
        return;
    m_firstRowid.insert(m_firstRowid.end(), next.m_firstRowid.begin(), next.m_firstRowid.end());
    // The bits move first, as the test below counts them. Once a part lacks text, m_texts is empty
    // and 0 + 1 no longer matches the number of parts, so later appends keep none either.
    for (LargeVector<quint64>& part : next.m_bits)
        m_bits.push_back(std::move(part));
    // The text is kept only while every part has it.
    if (m_texts.size() + 1 == m_bits.size() && next.m_texts.size() == 1)
        m_texts.push_back(std::move(next.m_texts[0]));
    else
        m_texts.clear();
    m_lastRowid = next.m_lastRowid;
    m_empty = false;
}

double TextFilter::share(const Blocks& blocks) {
    if (blocks.empty())
        return 0;
    return double(std::count(blocks.begin(), blocks.end(), true)) / double(blocks.size());
}

// The text is read only when asked for, kept for every part, and worth it: with 1000 blocks, 40
// left by the bits are returned as they are, while 60 are checked against the text. Literals may
// lie in different sections of a block.
TextFilter::Blocks TextFilter::candidates(const std::vector<std::string>& literals,
                                          bool readText) const {
    Blocks blocks = bitCandidates(literals);
    if (!readText || m_texts.size() != m_bits.size() || share(blocks) < TextWorthShare)
        return blocks;
    for (const std::string& literal : literals)
        if (!literal.empty())
            textCandidates(literal, blocks);
    return blocks;
}

// Keeps of `blocks` those whose text holds the literal, each part's text searched on a thread
// of its own. Should some kept text not be read, the bits alone serve.
void TextFilter::textCandidates(const std::string& literal, Blocks& blocks) const {
    // One slot per part, sized before a thread starts: each thread writes its own slot, so no lock
    // is needed, and the joins come before the slots are read.
    std::vector<std::optional<Blocks>> found(m_texts.size());
    std::vector<std::thread> others;
    for (size_t p = 1; p < m_texts.size(); ++p) {
        try {
            others.emplace_back([&, p] { found[p] = partTextCandidates(p, literal); });
        } catch (const std::system_error&) {
            found[p] = partTextCandidates(p, literal); // no thread to be had: here, then
        }
    }
    if (!m_texts.empty())
        found[0] = partTextCandidates(0, literal);
    for (std::thread& thread : others)
        thread.join();
    if (std::any_of(found.begin(), found.end(), [](const auto& part) { return !part; }))
        return;
    size_t b = 0;
    for (const std::optional<Blocks>& part : found)
        for (const bool holds : *part) {
            blocks[b] = blocks[b] && holds;
            ++b;
        }
}

// The blocks of part `p` whose text holds the literal; none when its text cannot be read. The
// text is read in pieces, each searched with the literal's length less one byte of the next, so
// that no occurrence is cut.
std::optional<TextFilter::Blocks> TextFilter::partTextCandidates(size_t p,
                                                                 const std::string& literal) const {
    const Text& text = *m_texts[p];
    Blocks found(m_bits[p].size() / BlockWords, false);
    std::string piece;
    for (qint64 at = 0; at < text.size; at += qint64(TextPieceBytes)) {
        // With a literal of 5 bytes a full piece is 1048576 + 4 bytes: an occurrence beginning at
        // byte 1048575 is whole, and one at 1048576 is left to the next piece.
        const size_t length =
            size_t(std::min<qint64>(text.size - at, qint64(TextPieceBytes + literal.size() - 1)));
        piece.resize(length);
        if (!readAllAt(text.fd, piece.data(), length, at))
            return std::nullopt;
        const size_t starts = std::min(length, TextPieceBytes); // occurrences begin here
        size_t from = 0;
        while (from < starts) {
            const void* hit =
                ::memmem(piece.data() + from, length - from, literal.data(), literal.size());
            if (!hit)
                break;
            const size_t offset = size_t(static_cast<const char*>(hit) - piece.data());
            if (offset >= starts)
                break;
            const qint64 position = at + qint64(offset);
            // For block starts 0, 1100 and 2300, position 1500 has its upper_bound() at index 2,
            // hence block 1.
            const size_t b =
                size_t(std::upper_bound(text.blockStart.begin(), text.blockStart.end(), position) -
                       text.blockStart.begin()) -
                1;
            found[b] = true;
            // The block is found: on from where the next one begins.
            const qint64 next = b + 1 < text.blockStart.size() ? text.blockStart[b + 1] : text.size;
            // Back from a file offset to one within the piece. Past `starts` it ends this piece; a
            // block that reaches into the next piece may simply be marked again.
            from = size_t(std::max<qint64>(next - at, qint64(offset) + 1));
        }
    }
    return found;
}

namespace {
// The bits that a block holding every literal has set.
std::vector<quint32> literalBits(const std::vector<std::string>& literals, int bits) {
    // A literal under three bytes asks for no bit and so rules out no block; "abcd" asks for the
    // bits of "abc" and "bcd".
    std::vector<quint32> wanted;
    for (const std::string& literal : literals) {
        const auto* p = reinterpret_cast<const unsigned char*>(literal.data());
        for (size_t i = 0; i + 3 <= literal.size(); ++i)
            wanted.push_back(trigramBit(p + i, bits));
    }
    return wanted;
}

bool holdsBits(const quint64* block, const std::vector<quint32>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [block](quint32 bit) {
        return (block[bit / 64] & (quint64(1) << (bit % 64))) != 0;
    });
}
} // namespace

TextFilter::Blocks TextFilter::bitCandidates(const std::vector<std::string>& literals) const {
    const std::vector<quint32> wanted = literalBits(literals, log2(BlockBits));
    Blocks possible(m_firstRowid.size(), true);
    size_t b = 0;
    for (const LargeVector<quint64>& part : m_bits)
        for (const quint64* block = part.data(); block != part.data() + part.size();
             block += BlockWords, ++b)
            possible[b] = holdsBits(block, wanted);
    return possible;
}

// With parts of 3 and 4 blocks, block 5 is number 2 of the second part. Past the last block the
// result is null.
const quint64* TextFilter::blockBits(size_t block) const {
    for (const LargeVector<quint64>& part : m_bits) {
        const size_t count = part.size() / BlockWords;
        if (block < count)
            return part.data() + block * BlockWords;
        block -= count;
    }
    return nullptr;
}

// The last block beginning at or before the rowid. For first rowids 1, 40 and 90, 39 gives 0, 40
// gives 1 and 500 gives 2. A rowid before the first block gives 0 too.
size_t TextFilter::blockHolding(qint64 rowid) const {
    const auto after = std::upper_bound(m_firstRowid.begin(), m_firstRowid.end(), rowid);
    return after == m_firstRowid.begin() ? 0 : size_t(after - m_firstRowid.begin()) - 1;
}

// A block ends just before the next begins, even where rowids are missing, so the ranges of
// neighbours touch and can be joined: first rowids 1 and 40 make the first range 1..39.
std::pair<qint64, qint64> TextFilter::blockRowids(size_t block) const {
    return {m_firstRowid[block],
            block + 1 < m_firstRowid.size() ? m_firstRowid[block + 1] - 1 : m_lastRowid};
}

// Cuts a range down to the blocks whose kept text holds all the literals. The range comes back
// unchanged when it cannot be checked: text not kept, too many blocks, or a failed read. An empty
// result means that no block in it holds them all.
std::vector<std::pair<qint64, qint64>>
TextFilter::holdingText(const std::vector<std::string>& literals,
                        std::pair<qint64, qint64> range) const {
    constexpr size_t MostBlocksRead = 16;
    const std::vector<std::pair<qint64, qint64>> unchanged{range};
    if (m_texts.size() != m_bits.size() || m_firstRowid.empty() || range.first > range.second)
        return unchanged;
    size_t b = blockHolding(range.first);
    const size_t last = blockHolding(range.second);
    // The range is not reversed here, so `b` is not above `last` and this cannot wrap. A
    // difference of 15 means 16 blocks, the most read.
    if (last - b >= MostBlocksRead)
        return unchanged;
    std::vector<std::pair<qint64, qint64>> out;
    std::string text;
    size_t partStart = 0;
    for (size_t p = 0; p < m_texts.size() && b <= last; ++p) {
        const size_t partEnd = partStart + m_bits[p].size() / BlockWords;
        if (b < partEnd) {
            // The blocks [b, to) of this part, their text read at once.
            const Text& kept = *m_texts[p];
            const size_t to = std::min(last + 1, partEnd);
            // blockStart has no entry for the end of the part's last block; the text's size serves
            // there.
            const auto startOf = [&](size_t block) {
                return block < partEnd ? kept.blockStart[block - partStart] : kept.size;
            };
            const qint64 begin = startOf(b);
            text.resize(size_t(startOf(to) - begin));
            if (!readAllAt(kept.fd, text.data(), text.size(), begin))
                return unchanged;
            for (; b < to; ++b) {
                const std::string_view block(text.data() + (startOf(b) - begin),
                                             size_t(startOf(b + 1) - startOf(b)));
                if (!std::all_of(literals.begin(), literals.end(), [block](const std::string& l) {
                        return block.find(l) != std::string_view::npos;
                    }))
                    continue;
                auto [low, high] = blockRowids(b);
                low = std::max(low, range.first);
                high = std::min(high, range.second);
                if (!out.empty() && out.back().second + 1 == low)
                    out.back().second = high;
                else
                    out.emplace_back(low, high);
            }
        }
        partStart = partEnd;
    }
    return out;
}

// Tests up to `blocks` blocks by their bits, going up or down from `from`, which is itself left
// out. `end` is the last rowid settled in that direction: passed back as `from`, it carries on
// with the next block. Once no block is left that way it is the largest or smallest qint64, and a
// further call returns at once.
TextFilter::Stretch TextFilter::stretch(const std::vector<std::string>& literals,
                                        std::optional<qint64> from, bool forward,
                                        int blocks) const {
    constexpr qint64 Least = std::numeric_limits<qint64>::min();
    constexpr qint64 Most = std::numeric_limits<qint64>::max();
    Stretch out;
    const size_t count = m_firstRowid.size();
    if (count == 0 || blocks < 1)
        return out;
    // Tested before the step to the neighbour below, since stepping beyond the largest or smallest
    // qint64 would overflow.
    if (from && *from == (forward ? Most : Least)) {
        out.end = *from; // nothing lies beyond
        return out;
    }
    // The first rowid beyond `from`, and the block that holds it (or the first block).
    const qint64 start = from ? (forward ? *from + 1 : *from - 1) : (forward ? Least : Most);
    // blockHolding() would answer block 0 for such a rowid, though it lies in none.
    if (!forward && start < m_firstRowid[0]) {
        out.end = Least; // no block begins before it
        return out;
    }
    const std::vector<quint32> wanted = literalBits(literals, log2(BlockBits));
    const size_t first = blockHolding(start);
    // With 10 blocks, `first` 3 and `blocks` 8, this is 7 steps going up (3 to 9) or 4 going down
    // (3 to 0).
    const size_t steps =
        forward ? std::min(count - first, size_t(blocks)) : std::min(first + 1, size_t(blocks));
    for (size_t k = 0; k < steps; ++k) {
        const size_t b = forward ? first + k : first - k;
        if (!holdsBits(blockBits(b), wanted))
            continue;
        auto [low, high] = blockRowids(b);
        if (forward)
            low = std::max(low, start);
        else
            high = std::min(high, start);
        // Happens going up from beyond m_lastRowid: the last block is looked at, but it ends
        // before `start`.
        if (low > high)
            continue;
        // Going down, a neighbour extends the last range at its low end: 90..120 and then 40..89
        // make 40..120.
        if (!out.candidates.empty() && forward && out.candidates.back().second + 1 == low)
            out.candidates.back().second = high;
        else if (!out.candidates.empty() && !forward && out.candidates.back().first - 1 == high)
            out.candidates.back().first = low;
        else
            out.candidates.emplace_back(low, high);
    }
    const size_t last = forward ? first + steps - 1 : first + 1 - steps;
    if (forward)
        out.end = last + 1 < count ? m_firstRowid[last + 1] - 1 : Most;
    else
        out.end = last > 0 ? m_firstRowid[last] : Least;
    return out;
}

// Joins marked neighbours: with first rowids 1, 40, 90 and 121 and last rowid 150, blocks 0, 1 and
// 3 give 1..89 and 121..150.
std::vector<std::pair<qint64, qint64>> TextFilter::ranges(const Blocks& blocks) const {
    std::vector<std::pair<qint64, qint64>> out;
    const size_t count = std::min(blocks.size(), m_firstRowid.size());
    for (size_t b = 0; b < count; ++b) {
        if (!blocks[b])
            continue;
        const auto [first, last] = blockRowids(b);
        if (!out.empty() && out.back().second + 1 == first)
            out.back().second = last;
        else
            out.emplace_back(first, last);
    }
    return out;
}

// load() reads the values back in this same order, so the two must change together. Paths are not
// written; load() gets them from its caller.
void TextFilter::save(KeptWriter& out) const {
    out.put(m_lastRowid);
    out.put(m_empty ? 1 : 0);
    out.putArray(m_firstRowid);
    out.put(qint64(m_bits.size()));
    for (const LargeVector<quint64>& part : m_bits)
        out.putArray(part);
    const bool withText = !m_texts.empty() && m_texts.size() == m_bits.size();
    out.put(withText ? 1 : 0);
    if (!withText)
        return;
    for (const std::unique_ptr<Text>& text : m_texts) {
        qint64 inode = 0, modified = 0;
        if (!text->identity(inode, modified))
            inode = modified = -1; // never matches: the filter is read again
        out.put(text->size);
        out.put(inode);
        out.put(modified);
        out.putArray(text->blockStart);
    }
}

// Returns null for data that does not fit. A text file that is gone or changed refuses the whole
// filter, its bits included.
std::unique_ptr<TextFilter> TextFilter::load(KeptReader& in,
                                             const std::function<QString(int)>& textPath) {
    std::unique_ptr<TextFilter> filter(new TextFilter);
    filter->m_lastRowid = in.get();
    filter->m_empty = in.get() != 0;
    if (!in.getArray(filter->m_firstRowid))
        return nullptr;
    // blockHolding() needs first rowids that rise strictly, and blockRowids() a last rowid not
    // below them.
    const LargeVector<qint64>& firstRowid = filter->m_firstRowid;
    if (std::adjacent_find(firstRowid.begin(), firstRowid.end(), std::greater_equal<>()) !=
            firstRowid.end() ||
        (!firstRowid.empty() && firstRowid.back() > filter->m_lastRowid))
        return nullptr;
    const qint64 parts = in.getCount(8);
    if (parts < 0)
        return nullptr;
    size_t words = 0;
    for (qint64 p = 0; p < parts; ++p) {
        LargeVector<quint64>& part = filter->m_bits.emplace_back();
        if (!in.getArray(part) || part.size() % BlockWords != 0)
            return nullptr;
        words += part.size();
    }
    // bitCandidates() writes one entry per bitmap into an array sized by m_firstRowid, so the two
    // counts must agree.
    if (words != firstRowid.size() * BlockWords)
        return nullptr;
    const qint64 withText = in.get();
    for (qint64 p = 0; withText == 1 && p < parts; ++p) {
        auto text = std::make_unique<Text>();
        text->size = in.get();
        const qint64 inode = in.get();
        const qint64 modified = in.get();
        LargeVector<qint64>& starts = text->blockStart;
        if (!in.getArray(starts) || starts.size() != filter->m_bits[size_t(p)].size() / BlockWords)
            return nullptr;
        // Block lengths are differences of these offsets, so a falling start or one beyond the
        // size would make a negative length. Equal starts are let through.
        if (!starts.empty() &&
            (starts.front() != 0 || starts.back() > text->size ||
             std::adjacent_find(starts.begin(), starts.end(), std::greater<>()) != starts.end()))
            return nullptr;
        text->path = textPath(int(p));
        text->fd = ::open(QFile::encodeName(text->path).constData(), O_RDONLY | O_CLOEXEC);
        qint64 haveInode = 0, haveModified = 0;
        if (text->fd < 0 || !text->identity(haveInode, haveModified) || haveInode != inode ||
            haveModified != modified)
            return nullptr;
        filter->m_texts.push_back(std::move(text));
    }
    // The results of get() are not checked one by one above; ok() is asked here, before the filter
    // is handed out.
    if (!in.ok() || (withText != 0 && withText != 1))
        return nullptr;
    return filter;
}
