#pragma once
// An exclusive lock on a file, held from construction to destruction: two processes that take
// the same one take turns. The system lets it go when the process ends, however it ends, and
// the file is removed when it is let go. Nothing is written to the file, nor synced to the disk.
#include <QByteArray>
#include <QString>

class ExclusiveFileLock {
public:
    // Waits up to `timeoutMs` for the lock; without it (a folder that takes no file, or a
    // holder that does not let go) the lock is not held.
    ExclusiveFileLock(const QString& path, int timeoutMs);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool held() const { return m_fd >= 0; }

private:
    QByteArray m_path;
    int m_fd = -1;
};
