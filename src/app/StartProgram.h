#pragma once
// Start-up and the end of the run.
#include <QString>
#include <functional>
#include <memory>

class ProgramParts;
class Ui;

// Fills the tables, loads the settings, shows the splash, loads and shows the main window and
// opens the book (its first page drawn): the given one, or the first found in the usual places.
// Returns the program's parts with their main window, or nullptr when the book is missing or is
// not a book (the message has been shown; nothing was saved and no window stays). The window
// says `closed` when the reader or the system has closed it, its notes and settings written: the
// caller ends the run. Every message and dialog goes through the given Ui, which outlives them.
std::unique_ptr<ProgramParts> StartProgram(Ui& ui, const QString& givenBook = QString());
