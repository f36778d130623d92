#pragma once
#include <QString>

// True when a file (or a link to one) is at the path, whether or not it can be read now
// (locked by another program, or unreadable). False for a folder, a broken link and an empty
// path.
bool FileExists(const QString& path);
