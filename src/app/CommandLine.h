#pragma once
// What the program is asked to do by its command line.
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    QString bookPath; // the book to open; empty: look for it in the usual places
    QString output;   // the help, the version line, or why the command line was refused
};

// Reads the arguments as QCoreApplication::arguments() gives them (the program's name first).
// Needs the application object: the help names the program from it.
CommandLine parseCommandLine(const QStringList& arguments);
