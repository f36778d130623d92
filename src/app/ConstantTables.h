#pragma once
// The constant tables: the Feast names and dates (rows 1 to 19) and the writing titles
// (rows 1 to 15). Row 0 of each is unused.
#include <QString>

constexpr int FeastCount = 19;
constexpr int WritingCount = 15;

extern QString FeastNames[FeastCount + 1];
extern QString FeastDates[FeastCount + 1];
extern QString WritingTitles[WritingCount + 1];

// Fills the tables; also clears IgnoreSectionClick and PageSearching.
void FillConstantTables();
