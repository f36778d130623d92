#include "book/TextFilter.h"

#include "book/CaseFold.h"
#include "platform/Sqlite.h"

#include <sqlite3.h>

namespace {
// About 4 KB of text per block: with 4096 bits, a block of ordinary prose sets about a third of
// them, so a word of eight letters (six runs) lets through about one block in a thousand.
constexpr size_t BlockTextBytes = 4096;

inline quint32 trigramBit(const unsigned char* p, int bits) {
    const quint32 t = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
    return (t * 0x9E3779B1u) >> (32 - bits);
}

constexpr int log2(int n) {
    return n <= 1 ? 0 : 1 + log2(n / 2);
}
} // namespace

TextFilter::TextFilter(SqliteDatabase& db) {
    constexpr int bits = log2(BlockBits);
    SqliteStatement select(db, QStringLiteral("SELECT rowid, body FROM tblMain ORDER BY rowid"));
    sqlite3_stmt* stmt = select.handle();
    std::string folded;
    size_t blockBytes = BlockTextBytes; // a new block at the first section
    quint64* block = nullptr;
    while (select.step()) {
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        m_lastRowid = rowid;
        if (blockBytes >= BlockTextBytes) {
            m_firstRowid.push_back(rowid);
            m_bits.resize(m_bits.size() + BlockWords, 0);
            block = m_bits.data() + m_bits.size() - BlockWords;
            blockBytes = 0;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (!text)
            continue;
        foldToUtf8(std::string_view(text, size_t(sqlite3_column_bytes(stmt, 1))), folded);
        const auto* p = reinterpret_cast<const unsigned char*>(folded.data());
        for (size_t i = 0; i + 3 <= folded.size(); ++i) {
            const quint32 bit = trigramBit(p + i, bits);
            block[bit / 64] |= quint64(1) << (bit % 64);
        }
        blockBytes += folded.size();
    }
    m_bits.shrink_to_fit();
    m_firstRowid.shrink_to_fit();
}

std::vector<std::pair<qint64, qint64>>
TextFilter::candidateRanges(const std::vector<std::string>& literals) const {
    constexpr int bits = log2(BlockBits);
    std::vector<quint32> wanted;
    for (const std::string& literal : literals) {
        const auto* p = reinterpret_cast<const unsigned char*>(literal.data());
        for (size_t i = 0; i + 3 <= literal.size(); ++i)
            wanted.push_back(trigramBit(p + i, bits));
    }
    std::vector<std::pair<qint64, qint64>> ranges;
    const size_t blocks = m_firstRowid.size();
    for (size_t b = 0; b < blocks; ++b) {
        const quint64* block = m_bits.data() + b * BlockWords;
        bool possible = true;
        for (quint32 bit : wanted)
            if (!(block[bit / 64] & (quint64(1) << (bit % 64)))) {
                possible = false;
                break;
            }
        if (!possible)
            continue;
        const qint64 first = m_firstRowid[b];
        const qint64 last = b + 1 < blocks ? m_firstRowid[b + 1] - 1 : m_lastRowid;
        if (!ranges.empty() && ranges.back().second + 1 == first)
            ranges.back().second = last;
        else
            ranges.emplace_back(first, last);
    }
    return ranges;
}
