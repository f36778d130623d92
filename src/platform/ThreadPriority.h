#pragma once
// The calling thread runs only when nothing else wants the processor (SCHED_IDLE on Linux, the
// background class on macOS, the idle priority on Windows), so that work in the background
// leaves the window and the reader's own requests their speed.
void runAtLowestPriority();
