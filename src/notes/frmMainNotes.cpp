#include "reader/frmMain.h"

void frmMain::BindNote() {}
void frmMain::WritePendingNote() {}
void frmMain::txtNote_Guard() {}
void frmMain::ToggleNoteWindow() {}
void frmMain::cmdBar_MouseMove(Qt::MouseButtons, double) {}
void frmMain::cmdBar_MouseUp(Qt::MouseButton) {}
void frmMain::ShowNoteSearch() {}
