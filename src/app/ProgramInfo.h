#pragma once
// What the build tells the program about itself.
#include <QString>

// The version, from the CMake project.
QString programVersion();
// The id of the program's menu entry (its desktop file's name without ".desktop") and icon.
QString programId();
