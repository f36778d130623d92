#include "app/ExclusiveFileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Whether `fd` is the file at `path` now: a holder that let go removed the file, and a lock
// taken on it after that guards nothing.
bool isFileAt(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
} // namespace

ExclusiveFileLock::ExclusiveFileLock(const QString& path, int timeoutMs)
    : m_path(QFile::encodeName(path)) {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isFileAt(fd, m_path)) {
            m_fd = fd;
            return;
        }
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        if (taken)
            QThread::msleep(5); // another start holds it for a moment
    } while (!deadline.hasExpired());
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (m_fd < 0)
        return;
    // Removed while still held: a start that waits opens the new file at the path.
    ::unlink(m_path.constData());
    ::close(m_fd);
}
