#pragma once
// The program's name, never translated, as window captions, message boxes, the version line
// and printed attributions show it.
#include <QString>

inline const QString ProgramName = QStringLiteral("Orrindel");
