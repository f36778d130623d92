#pragma once
// Printing text as the print window lays it out: a box of 11250 by 8100 twips at 105, 105 on a
// white page, Arial 11.25 pt bold, words wrapped at the box width; only the lines that fit
// entirely in the box are printed.
#include <QString>
#include <QStringList>

class QPrinter;

// The printer of the run: the print dialog sets it up, every printed page goes to it.
QPrinter& sharedPrinter();

// Shows the print dialog on the shared printer and keeps the number of copies chosen.
// False when the reader cancels.
bool ShowPrintDialog();

// Applies the number of copies chosen in the last print dialog and portrait orientation.
void SetupPrinter();

// Prints each text as one page, each page as many times as copies were chosen, all in one
// print job (one PDF document when printing to a file). False when the printer refused.
bool PrintTexts(const QStringList& texts);

// Prints one text as one page (and its copies).
void PrintText(const QString& text);
