#include "book/TextFilter.h"

#include "book/CaseFold.h"
#include "book/SearchFolding.h"
#include "platform/Sqlite.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace {
// About 1 KB of text per block and one bit per byte of text (an eighth of the text's size in
// all): a block of ordinary prose sets about a third of its bits, and the smaller the blocks,
// the fewer words that occur only apart pass as if they were together.
constexpr size_t BlockTextBytes = 1024;

inline quint32 trigramBit(const unsigned char* p, int bits) {
    const quint32 t = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
    return (t * 0x9E3779B1u) >> (32 - bits);
}

// The text without its accents and apostrophe styles (see SearchFolding.h); ASCII as it is.
std::string_view withoutAccents(std::string_view utf8, std::string& storage) {
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (unsigned char)c < 0x80; }))
        return utf8;
    storage = foldForSearch(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).toStdString();
    return storage;
}

constexpr int log2(int n) {
    return n <= 1 ? 0 : 1 + log2(n / 2);
}
} // namespace

TextFilter::TextFilter(SqliteDatabase& db)
    : TextFilter(db, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()) {}

TextFilter::TextFilter(SqliteDatabase& db, qint64 first, qint64 last,
                       const std::atomic<bool>* cancelled) {
    constexpr int bits = log2(BlockBits);
    SqliteStatement select(db, QStringLiteral("SELECT rowid, body FROM tblMain WHERE rowid "
                                              "BETWEEN ? AND ? ORDER BY rowid"));
    select.bind(1, QVariant(first));
    select.bind(2, QVariant(last));
    sqlite3_stmt* stmt = select.handle();
    std::string plain, folded;
    size_t blockBytes = BlockTextBytes; // a new block at the first section
    quint64* block = nullptr;
    std::vector<quint64>& bitsOfPart = m_bits.emplace_back();
    while (select.step()) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return;
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        m_lastRowid = rowid;
        m_empty = false;
        if (blockBytes >= BlockTextBytes) {
            m_firstRowid.push_back(rowid);
            bitsOfPart.resize(bitsOfPart.size() + BlockWords, 0);
            block = bitsOfPart.data() + bitsOfPart.size() - BlockWords;
            blockBytes = 0;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (!text)
            continue;
        foldToUtf8(
            withoutAccents(std::string_view(text, size_t(sqlite3_column_bytes(stmt, 1))), plain),
            folded);
        const auto* p = reinterpret_cast<const unsigned char*>(folded.data());
        for (size_t i = 0; i + 3 <= folded.size(); ++i) {
            const quint32 bit = trigramBit(p + i, bits);
            block[bit / 64] |= quint64(1) << (bit % 64);
        }
        blockBytes += folded.size();
    }
    bitsOfPart.shrink_to_fit();
    m_firstRowid.shrink_to_fit();
}

void TextFilter::append(TextFilter&& next) {
    if (next.m_empty)
        return;
    m_firstRowid.insert(m_firstRowid.end(), next.m_firstRowid.begin(), next.m_firstRowid.end());
    for (std::vector<quint64>& part : next.m_bits)
        m_bits.push_back(std::move(part));
    m_lastRowid = next.m_lastRowid;
    m_empty = false;
}

double TextFilter::share(const Blocks& blocks) {
    if (blocks.empty())
        return 0;
    return double(std::count(blocks.begin(), blocks.end(), true)) / double(blocks.size());
}

TextFilter::Blocks TextFilter::candidates(const std::vector<std::string>& literals) const {
    constexpr int bits = log2(BlockBits);
    std::vector<quint32> wanted;
    for (const std::string& literal : literals) {
        const auto* p = reinterpret_cast<const unsigned char*>(literal.data());
        for (size_t i = 0; i + 3 <= literal.size(); ++i)
            wanted.push_back(trigramBit(p + i, bits));
    }
    Blocks possible(m_firstRowid.size(), true);
    size_t b = 0;
    for (const std::vector<quint64>& part : m_bits)
        for (const quint64* block = part.data(); block != part.data() + part.size();
             block += BlockWords, ++b)
            for (quint32 bit : wanted)
                if (!(block[bit / 64] & (quint64(1) << (bit % 64)))) {
                    possible[b] = false;
                    break;
                }
    return possible;
}

std::vector<std::pair<qint64, qint64>> TextFilter::ranges(const Blocks& blocks) const {
    std::vector<std::pair<qint64, qint64>> out;
    const size_t count = std::min(blocks.size(), m_firstRowid.size());
    for (size_t b = 0; b < count; ++b) {
        if (!blocks[b])
            continue;
        const qint64 first = m_firstRowid[b];
        const qint64 last = b + 1 < m_firstRowid.size() ? m_firstRowid[b + 1] - 1 : m_lastRowid;
        if (!out.empty() && out.back().second + 1 == first)
            out.back().second = last;
        else
            out.emplace_back(first, last);
    }
    return out;
}
