/*
 * Copies two parallel literal lists into the global tables, where the same position in both
 * describes one feast. The rows are empty strings until FillConstantTables has run, and running it
 * again writes the same values.
 */
#include "app/ConstantTables.h"

#include "app/Globals.h"

QString FeastNames[FeastCount + 1];
QString FeastDates[FeastCount + 1];

void FillConstantTables() {
    static const char* const names[FeastCount] = {
        "Splendor",   "Glory",  "Beauty",      "Grandeur", "Light",     "Mercy", "Words",
        "Perfection", "Names",  "Might",       "Will",     "Knowledge", "Power", "Speech",
        "Questions",  "Honour", "Sovereignty", "Dominion", "Loftiness"};
    static const char* const dates[FeastCount] = {
        "March 21",     "April 9",    "April 28",   "May 17",      "June 5",
        "June 24",      "July 13",    "August 1",   "August 20",   "September 8",
        "September 27", "October 16", "November 4", "November 23", "December 12",
        "December 31",  "January 19", "February 7", "March 2"};
    // The lists count from 0, the tables from 1: Splendor at 0 goes to row 1 with March 21,
    // Loftiness at 18 to row 19 with March 2.
    for (int i = 0; i < FeastCount; ++i) {
        FeastNames[i + 1] = QString::fromLatin1(names[i]);
        FeastDates[i + 1] = QString::fromLatin1(dates[i]);
    }
}
