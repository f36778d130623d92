#include "reader/frmMain.h"

void frmMain::ShowFeastWizard() {}
