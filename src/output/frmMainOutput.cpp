#include "reader/frmMain.h"

void frmMain::PrintCurrentPage() {}
void frmMain::ExportText() {}
void frmMain::ShowTempWindow() {}
void frmMain::CopyMainSelection() {}
