#pragma once
// The program's shared flags and run-long values.
#include <QString>
#include <QStringList>

extern bool WritingPage;        // a page is being composed: the reposition step does not redraw
extern bool PageFound;          // the last move or find reached a record
extern bool PageSearching;      // a page search runs: a failed find is silent
extern bool QueryActive;        // the book recordset holds a query result
extern bool IgnoreSectionClick; // the section combo is being set by the program

constexpr int QueryTermCount = 7;
extern QString QueryTexts[QueryTermCount]; // the query terms remembered between openings

// The assembled Feast writings; element 0 is always empty and never read.
extern QStringList FeastWritings;

inline const char* const ProgramTitle = "Orrindel";
