#pragma once
// The folder that a drive letter of the book's search order stands for on this system.
#include <QString>

// On Windows the drive itself ("c:\"). Elsewhere 'c' is the user's data folder
// (~/.local/share/, or $XDG_DATA_HOME) and any other letter the system's shared data folder
// (/usr/share/). The folder ends with a separator.
QString driveFolder(char letter);
