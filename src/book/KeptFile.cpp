/*
 * Writes and reads files made of 64-bit words that end in a checksum word. KeptWriter gathers
 * words in a buffer, writes them to a `.part` file beside the target, and gives it the real name
 * only when finish() succeeds. KeptReader must ask for values in the order they were put, and its
 * finish() compares the checksum. In both classes a failure sticks in m_ok, so a caller can make a
 * series of calls and test the result at the end.
 */
#include "book/KeptFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Writer and reader must start from the same value, or no checksum would match.
constexpr quint64 SumStart = 0x6f7272696e64656cULL;
constexpr size_t BufferWords = 1 << 17; // 1 MB

inline quint64 mix(quint64 sum, quint64 word) {
    sum ^= word;
    sum *= 0x9E3779B97F4A7C15ULL;
    // Multiplying carries changes only towards higher bits; the shift brings them back into the
    // low half.
    return sum ^ (sum >> 32);
}

} // namespace

bool writeAll(int fd, const void* data, size_t bytes) {
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(fd, p, bytes);
        if (n < 0 && errno == EINTR)
            continue;
        // A short write just continues the loop; a zero result counts as failure, which keeps the
        // loop from spinning.
        if (n <= 0)
            return false;
        p += n;
        bytes -= size_t(n);
    }
    return true;
}

bool readAllAt(int fd, void* into, size_t bytes, qint64 at) {
    auto* p = static_cast<char*>(into);
    while (bytes > 0) {
        // pread() leaves the descriptor's file offset alone, so sequential reads on it are not
        // disturbed.
        const ssize_t n = ::pread(fd, p, bytes, off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        at += n;
        bytes -= size_t(n);
    }
    return true;
}

KeptWriter::KeptWriter(const QString& path, const std::atomic<bool>* cancelled)
    : m_path(path), m_cancelled(cancelled), m_sum(SumStart) {
    const QByteArray part = QFile::encodeName(path + QStringLiteral(".part"));
    ::unlink(part.constData()); // left by a write that did not end
    m_fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    m_ok = m_fd >= 0;
    m_buffer.reserve(BufferWords);
}

KeptWriter::~KeptWriter() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void KeptWriter::flush() {
    // Cancellation is noticed only here: once per full buffer and once in finish().
    if (m_ok && m_cancelled && m_cancelled->load(std::memory_order_relaxed))
        m_ok = false;
    if (m_ok && !m_buffer.empty())
        m_ok = writeAll(m_fd, m_buffer.data(), m_buffer.size() * 8);
    // Emptied even after a failure, so later add() calls cannot grow the buffer without limit.
    m_buffer.clear();
}

void KeptWriter::add(quint64 word) {
    m_sum = mix(m_sum, word);
    m_buffer.push_back(word);
    if (m_buffer.size() == BufferWords)
        flush();
}

void KeptWriter::put(qint64 value) {
    add(quint64(value));
}

void KeptWriter::putWords(const quint64* words, size_t count) {
    for (size_t i = 0; i < count; ++i)
        add(words[i]);
}

void KeptWriter::putBytes(const std::string& bytes) {
    put(qint64(bytes.size()));
    for (size_t at = 0; at < bytes.size(); at += 8) {
        // Starting from zero pads the last word: 10 bytes are stored as the length 10 and two
        // words, the second ending in six zero bytes.
        quint64 word = 0;
        std::memcpy(&word, bytes.data() + at, std::min<size_t>(8, bytes.size() - at));
        add(word);
    }
}

bool KeptWriter::finish() {
    const quint64 sum = m_sum;
    // Pushed directly, not through add(), so the checksum does not cover itself.
    m_buffer.push_back(sum);
    flush();
    // close() can report a late write error, so it must succeed before the rename replaces the
    // previous file.
    if (m_fd >= 0 && ::close(m_fd) != 0)
        m_ok = false;
    m_fd = -1;
    if (!m_ok)
        return false;
    const QByteArray part = QFile::encodeName(m_path + QStringLiteral(".part"));
    return ::rename(part.constData(), QFile::encodeName(m_path).constData()) == 0;
}

KeptReader::KeptReader(const QString& path) : m_sum(SumStart) {
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    m_ok = m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size % 8 == 0;
    m_left = m_ok ? qint64(info.st_size) : 0;
}

KeptReader::~KeptReader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool KeptReader::readRaw(void* into, size_t bytes) {
    if (!m_ok || qint64(bytes) > m_left)
        return m_ok = false;
    auto* p = static_cast<char*>(into);
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::read(m_fd, p + done, bytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return m_ok = false;
        done += size_t(n);
    }
    m_left -= qint64(bytes);
    return true;
}

bool KeptReader::getWords(quint64* words, size_t count) {
    if (!readRaw(words, count * 8))
        return false;
    for (size_t i = 0; i < count; ++i)
        m_sum = mix(m_sum, words[i]);
    return true;
}

// A failed read also gives 0, so a 0 alone does not show whether the value was stored.
qint64 KeptReader::get() {
    quint64 word = 0;
    return getWords(&word, 1) ? qint64(word) : 0;
}

qint64 KeptReader::getCount(size_t size) {
    // `size` is the bytes per element. Bounding the count by what is left stops a damaged count
    // from causing a huge allocation: with 40 bytes left and 8-byte elements, at most 4 pass.
    const qint64 count = get();
    // The checksum word stays after every array.
    if (!m_ok || count < 0 || count > (m_left - 8) / qint64(size)) {
        m_ok = false;
        return -1;
    }
    return count;
}

bool KeptReader::getBytes(std::string& bytes) {
    const qint64 length = getCount(1);
    if (length < 0)
        return false;
    // Rounds up to whole words, matching the padding of putBytes(): length 10 reads 2 words.
    std::vector<quint64> words(size_t((length + 7) / 8));
    if (!getWords(words.data(), words.size()))
        return false;
    bytes.assign(reinterpret_cast<const char*>(words.data()), size_t(length));
    return true;
}

bool KeptReader::finish() {
    // Taken before the stored word is read through readRaw(), which leaves the sum alone. Until
    // this comparison succeeds, the values already handed out are unverified.
    const quint64 expected = m_sum;
    quint64 stored = 0;
    if (!readRaw(&stored, 8))
        return false;
    return m_ok = stored == expected && m_left == 0;
}
