#include "book/FileExists.h"

#include <QFileInfo>

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    // Asking the file system, not opening the file: a file that another program holds locked,
    // or that the reader may not read, is still there (opening it later says why it fails).
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}
