#pragma once
// Where the book is looked for, in order; the first that exists wins.
#include <QString>
#include <QStringList>

inline const char* const DatabaseFileName = "mirval.mdb";

// The ten candidates of the search order, mapped to this platform (the program's own folder
// follows candidate 4).
QStringList databaseCandidates();
// The first candidate for which FileExists is true, or an empty text.
QString locateDatabase();
// "Unable to find: mirval.mdb\r\n\r\nPlease make sure it is in the same directory as this program."
QString missingDatabaseMessage();
// "Unable to find: " and the book the reader named (on the command line).
QString missingBookMessage(const QString& path);
