#pragma once
// The constant tables: the Feast names and dates (rows 1 to 19). Row 0 of each is unused.
// (The titles of the writings come with the book: BookDatabase::writingTitles.)
#include <QString>

constexpr int FeastCount = 19;

extern QString FeastNames[FeastCount + 1];
extern QString FeastDates[FeastCount + 1];

// Fills the tables.
void FillConstantTables();
