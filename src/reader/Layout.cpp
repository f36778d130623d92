#include "reader/frmMain.h"

void frmMain::Form_Resize() {}
void frmMain::MainFormResize() {}
void frmMain::mnuPara_Click(int) {}
void frmMain::mnuFont_Click(int) {}
void ApplyDisplaySettings() {}
void CopyDisplaySettingsToMainWindow() {}
