#pragma once
// The files of a kept index (see KeptIndex.h): streams of 64-bit words ended by a checksum of
// them all, so that a file cut short, grown or changed anywhere is refused as a whole. Every
// count read is checked against what is left of the file before anything is allocated.
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <string>
#include <type_traits>
#include <vector>

// Writes all of `bytes` to `fd`, again where a signal cut a write short; false on an error.
bool writeAll(int fd, const void* data, size_t bytes);
// Reads `bytes` of `fd` from the offset `at`, again where a signal cut a read short; false on an
// error or where the file ends before them.
bool readAllAt(int fd, void* into, size_t bytes, qint64 at);

class KeptWriter {
public:
    // Writes `path` (created for this user only) through a file beside it, which finish()
    // renames into place. An unfinished file is left for a later start to remove: freeing it
    // now would cost its writer the time the file system takes.
    explicit KeptWriter(const QString& path, const std::atomic<bool>* cancelled = nullptr);
    ~KeptWriter();
    KeptWriter(const KeptWriter&) = delete;
    KeptWriter& operator=(const KeptWriter&) = delete;

    void put(qint64 value);
    void putWords(const quint64* words, size_t count);
    template <class T, class A> void putArray(const std::vector<T, A>& values) {
        static_assert(sizeof(T) % 8 == 0 && std::is_standard_layout_v<T> &&
                      std::is_trivially_destructible_v<T>);
        put(qint64(values.size()));
        putWords(reinterpret_cast<const quint64*>(values.data()), values.size() * sizeof(T) / 8);
    }
    void putBytes(const std::string& bytes); // its length, then the bytes padded to a word
    // The checksum written, the file closed and renamed into place; false when any step failed
    // (a full disk) or the write was cancelled.
    bool finish();

private:
    void flush();
    void add(quint64 word);
    QString m_path;
    int m_fd = -1;
    const std::atomic<bool>* m_cancelled;
    std::vector<quint64> m_buffer;
    quint64 m_sum;
    bool m_ok = true;
};

class KeptReader {
public:
    explicit KeptReader(const QString& path);
    ~KeptReader();
    KeptReader(const KeptReader&) = delete;
    KeptReader& operator=(const KeptReader&) = delete;

    // False from the first read that failed on.
    bool ok() const { return m_ok; }
    qint64 get();
    // A count of things of `size` bytes each that the rest of the file can hold; -1 (and not
    // ok) otherwise.
    qint64 getCount(size_t size);
    bool getWords(quint64* words, size_t count);
    template <class T, class A> bool getArray(std::vector<T, A>& values) {
        static_assert(sizeof(T) % 8 == 0 && std::is_standard_layout_v<T> &&
                      std::is_trivially_destructible_v<T>);
        const qint64 count = getCount(sizeof(T));
        if (count < 0)
            return false;
        values.resize(size_t(count));
        return getWords(reinterpret_cast<quint64*>(values.data()), values.size() * sizeof(T) / 8);
    }
    bool getBytes(std::string& bytes);
    // The checksum read and compared, and nothing after it.
    bool finish();

private:
    bool readRaw(void* into, size_t bytes);
    int m_fd = -1;
    qint64 m_left = 0;
    quint64 m_sum;
    bool m_ok = true;
};
