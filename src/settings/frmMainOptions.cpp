#include "reader/frmMain.h"

void frmMain::ShowOptions() {}
