#pragma once
// The width of the widest of a list's lines, as QFontMetrics::horizontalAdvance gives it, without
// shaping every line: each line's width is first summed from its characters' own advances, and
// only the lines that can then be the widest are measured whole.
#include <QStringList>

class QFont;

int widestLineAdvance(const QFont& font, const QStringList& lines);
