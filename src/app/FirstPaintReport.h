#pragma once
// For start-up timing by a benchmark: when the environment variable ORRINDEL_REPORT_FIRST_PAINT
// is set, the first time `window` has been painted the program prints
// "first-paint <nanoseconds of CLOCK_MONOTONIC>" on standard output and quits. With the value
// "ready" it then posts a key to the window and quits once the window has taken it, printing
// "ready <nanoseconds>" as well: the window answers input from then on. Otherwise nothing.
class QWidget;

void reportFirstPaintIfAsked(QWidget* window);
