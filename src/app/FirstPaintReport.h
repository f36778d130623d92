#pragma once
// For start-up timing by a benchmark: when the environment variable ORRINDEL_REPORT_FIRST_PAINT
// is set, the first time `window` has been painted the program prints
// "first-paint <nanoseconds of CLOCK_MONOTONIC>" on standard output and quits. Otherwise nothing.
class QWidget;

void reportFirstPaintIfAsked(QWidget* window);
