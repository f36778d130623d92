#pragma once
class TextBox;

// The copy rule of the reading box and the temporary window: a selection of two characters or
// more replaces the clipboard's content; otherwise the reader is asked to highlight some text
// and the clipboard keeps what it held.
void CopySelectionToClipboard(const TextBox& box);
