#pragma once
// The folders that a drive letter of the book's search order stands for on this system.
#include <QString>
#include <QStringList>

// On Windows the drive itself ("c:\"). Elsewhere 'c' is the user's data folder
// ($XDG_DATA_HOME, ~/.local/share/ by default) and any other letter each of the system's
// shared data folders in their order ($XDG_DATA_DIRS, /usr/local/share/ and /usr/share/ by
// default). Each folder ends with a separator.
QStringList driveFolders(char letter);
