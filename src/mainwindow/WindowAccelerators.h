#pragma once
// The main window's accelerators win over a text box's own editing keys: with the focus in the
// box, Ctrl+C still copies the page's selection (Edit > "&Copy"), Ctrl+X ends the program and
// Ctrl+A adds a bookmark.
class QWidget;

void letWindowAcceleratorsWin(QWidget* box);
