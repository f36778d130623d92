#pragma once
// The program's run-long values.
#include <QString>
#include <QStringList>

// The assembled Feast writings; element 0 is always empty and never read.
extern QStringList FeastWritings;

inline const char* const ProgramTitle = "Orrindel";
