#pragma once
// The calling thread runs only when nothing else wants the processor (on Linux SCHED_IDLE), so
// that work in the background leaves the window and the reader's own requests their speed.
void runAtLowestPriority();
