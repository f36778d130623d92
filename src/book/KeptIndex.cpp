#include "book/KeptIndex.h"

#include "book/KeptFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 KeyMagic = 0x314b4f4e49525230LL; // "0RRINOK1"
constexpr qint64 KeyFormat = 1;
// Books up to this size are hashed whole for the key; of a larger one its last page, where a
// book's last changes usually land.
constexpr qint64 WholeHashBytes = 64 * 1024;
// Files of other books that no key names may still be being written by another run.
constexpr qint64 StrayAgeSeconds = 24 * 3600;

QString hexName(const QString& bookPath) {
    const QString canonical = QFileInfo(bookPath).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(
        (canonical.isEmpty() ? QFileInfo(bookPath).absoluteFilePath() : canonical).toUtf8(),
        QCryptographicHash::Sha256);
    return QStringLiteral("kept-") + QString::fromLatin1(hash.left(16).toHex());
}

void append(QByteArray& out, qint64 value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The book's own bytes are read through a descriptor of its file that the process keeps open
// until it ends. Closing any descriptor of a file drops every POSIX lock the process holds on
// that file, SQLite's among them: a read of another thread, or a note being written, would be
// left unguarded against other programs' writes. A name that comes to name another file (a book
// copied over) gets a descriptor of its own; the old one stays open as well.
int bookDescriptor(const QString& path, const struct stat& named) {
    static std::mutex mutex;
    static std::map<std::pair<dev_t, ino_t>, int> descriptors; // by file, not by name
    const std::lock_guard<std::mutex> lock(mutex);
    const auto kept = descriptors.find({named.st_dev, named.st_ino});
    if (kept != descriptors.end())
        return kept->second;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Never closed, even when it turns out to be of no use: it may be the book's.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        return -1;
    descriptors.emplace(std::make_pair(opened.st_dev, opened.st_ino), fd);
    // The name moved on between the two looks: this is no longer the book's file.
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino ? fd : -1;
}

// A journal that holds a write not yet ended or rolled back (its header is not zeroed).
bool journalPending(const QString& path) {
    const QByteArray name = QFile::encodeName(path + QStringLiteral("-journal"));
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char header[8] = {};
    const ssize_t n = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    return n > 0 && std::any_of(header, header + n, [](char c) { return c != 0; });
}
} // namespace

KeptIndex::KeptIndex(const QString& bookPath)
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)),
      m_name(hexName(bookPath)), m_bookPath(QFileInfo(bookPath).absoluteFilePath()) {}

std::optional<QByteArray> KeptIndex::bookState(const QString& path) {
    if (journalPending(path) || QFileInfo::exists(path + QStringLiteral("-wal")))
        return std::nullopt;
    struct stat named {};
    if (::stat(QFile::encodeName(path).constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return std::nullopt;
    const int fd = bookDescriptor(path, named);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> state;
    struct stat info {};
    QByteArray header(100, '\0');
    if (::fstat(fd, &info) == 0 && readAllAt(fd, header.data(), size_t(header.size()), 0) &&
        header.startsWith("SQLite format 3") && header[18] == 1 && header[19] == 1) { // not WAL
        const int pageField = (uchar(header[16]) << 8) | uchar(header[17]);
        const qint64 pageSize = pageField == 1 ? 65536 : pageField;
        const qint64 size = info.st_size;
        const qint64 hashed = size <= WholeHashBytes ? size : std::min(size, pageSize);
        QByteArray bytes(int(hashed), '\0');
        if (hashed > 0 && readAllAt(fd, bytes.data(), size_t(hashed), size - hashed)) {
            QByteArray out;
            append(out, qint64(info.st_dev));
            append(out, qint64(info.st_ino));
            append(out, size);
            append(out, qint64(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec);
            out += header;
            out += QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            state = out;
        }
    }
    return state;
}

QString KeptIndex::keyPath() const {
    return m_folder + QLatin1Char('/') + m_name + QStringLiteral(".key");
}

QString KeptIndex::pagesPath(quint64 generation) const {
    return m_folder + QLatin1Char('/') + m_name + QLatin1Char('-') +
           QString::number(generation, 16) + QStringLiteral(".pages");
}

QString KeptIndex::indexPath(quint64 generation) const {
    return m_folder + QLatin1Char('/') + m_name + QLatin1Char('-') +
           QString::number(generation, 16) + QStringLiteral(".index");
}

QString KeptIndex::textPath(quint64 generation, int part) const {
    return m_folder + QLatin1Char('/') + m_name + QLatin1Char('-') +
           QString::number(generation, 16) + QStringLiteral(".text") + QString::number(part);
}

quint64 KeptIndex::newGeneration() {
    return QRandomGenerator::system()->generate64();
}

namespace {
struct StoredKey {
    std::string state;
    std::string bookPath;
    KeptIndex::Key key;
};

std::optional<StoredKey> readKeyFile(const QString& path) {
    KeptReader reader(path);
    StoredKey stored;
    if (reader.get() != KeyMagic || reader.get() != KeyFormat || !reader.getBytes(stored.state) ||
        !reader.getBytes(stored.bookPath))
        return std::nullopt;
    stored.key.generation = quint64(reader.get());
    stored.key.count = reader.get();
    stored.key.firstRowid = reader.get();
    stored.key.lastRowid = reader.get();
    if (!reader.finish())
        return std::nullopt;
    return stored;
}
} // namespace

std::optional<KeptIndex::Key> KeptIndex::read(const QByteArray& state) const {
    const std::optional<StoredKey> stored = readKeyFile(keyPath());
    if (!stored || stored->state != state.toStdString())
        return std::nullopt;
    return stored->key;
}

bool KeptIndex::write(const QByteArray& state, const Key& key) const {
    if (!QDir().mkpath(m_folder))
        return false;
    KeptWriter writer(keyPath());
    writer.put(KeyMagic);
    writer.put(KeyFormat);
    writer.putBytes(state.toStdString());
    writer.putBytes(m_bookPath.toStdString());
    writer.put(qint64(key.generation));
    writer.put(key.count);
    writer.put(key.firstRowid);
    writer.put(key.lastRowid);
    return writer.finish();
}

void KeptIndex::forget() const {
    QFile::remove(keyPath());
}

void KeptIndex::removeOutdated(const std::vector<quint64>& keep) const {
    const QDir folder(m_folder);
    const QStringList names =
        folder.entryList({QStringLiteral("kept-*")}, QDir::Files | QDir::Hidden);
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-StrayAgeSeconds);
    // Of each other book, the generation its key names; none when the book is gone.
    QHash<QString, std::optional<QString>> keyed;
    for (const QString& name : names) {
        if (!name.endsWith(QStringLiteral(".key")) || name.startsWith(m_name))
            continue;
        const std::optional<StoredKey> stored = readKeyFile(folder.filePath(name));
        const QString book = name.chopped(4);
        if (stored && QFileInfo::exists(QString::fromStdString(stored->bookPath)))
            keyed.insert(book, QString::number(stored->key.generation, 16));
        else
            keyed.insert(book, std::nullopt);
    }
    for (const QString& name : names) {
        const int dash = name.indexOf(QLatin1Char('-'), 5);
        const int dot = name.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const QString book = name.left(dash < 0 ? dot : dash);
        const QString generation = dash < 0 ? QString() : name.mid(dash + 1, dot - dash - 1);
        bool remove = false;
        if (book == m_name) {
            bool ok = false;
            const quint64 value = generation.toULongLong(&ok, 16);
            remove = dash >= 0 && (!ok || std::find(keep.begin(), keep.end(), value) == keep.end());
        } else if (keyed.contains(book) && !keyed.value(book)) {
            remove = true; // its book is gone
        } else if (dash >= 0 && keyed.value(book) != generation) {
            remove = QFileInfo(folder.filePath(name)).lastModified() < old;
        }
        if (remove)
            QFile::remove(folder.filePath(name));
    }
}
