#include "reader/frmMain.h"

void frmMain::WriteTextToScreen() {}
void frmMain::AssignCaption(const QVariant&, const QString&) {}
void frmMain::datMain_Reposition() {}
void frmMain::ReturnToWholeBook() {}
