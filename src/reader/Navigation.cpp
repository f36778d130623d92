#include "reader/frmMain.h"

void frmMain::hsbMain_Change() {}
void frmMain::hsbMain_Scroll() {}
