#include "reader/frmMain.h"

void frmMain::cmdFind_Click(int) {}
bool frmMain::SearchCurrentTxtBox(const QString&) { return false; }
void frmMain::txtFind_KeyDown(int) {}
void frmMain::cmdQuery_Click(int) {}
void frmMain::cmbGoto_Click() {}
void frmMain::cmdGoTo_Click() {}
void frmMain::ShowHeaders() {}
void frmMain::ShowGoto() {}
