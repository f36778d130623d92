#pragma once
#include <QString>

// True when the file can be opened for reading, or exists but access is denied (locked or
// unreadable). False for a folder and for anything else that fails.
bool FileExists(const QString& path);
