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
// The sample book an installation ships as a read-only template: in the build folder beside the
// program, in share/orrindel/sample/ of the program's installation, or in a system data folder.
// Empty when there is none.
QString sampleBookTemplate();
// Copies the template to the first candidate, for a reader who has no book yet, writable so
// that notes can be written; never over a file that is there. True when the copy is made.
bool copySampleBook(const QString& templatePath);
// "Unable to find: mirval.mdb\r\n\r\nPlease make sure it is in the same directory as this program."
QString missingDatabaseMessage();
// "Unable to find: " and the book the reader named (on the command line).
QString missingBookMessage(const QString& path);
