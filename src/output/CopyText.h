#pragma once
#include <QString>

class Ui;

// The copy rule of the page and the temporary window: a selection of two characters or more
// (CR LF counting two) replaces the clipboard's content; otherwise the reader is asked to
// highlight some text and the clipboard keeps what it held.
void copySelectionToClipboard(const QString& selection, Ui& ui);
