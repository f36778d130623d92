#include "reader/frmMain.h"

void frmMain::CreateMenu() {}
void frmMain::mnuBookMark_Click(int) {}
