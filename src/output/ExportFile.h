#pragma once
// The bytes of the files the program writes: 8-bit text in the Windows character set, CR LF.
#include <QByteArray>
#include <QString>

// Windows-1252 bytes of a text; a character the set lacks becomes "?". Line ends are kept
// as they are (the program's texts already use CR LF).
QByteArray toWindows1252(const QString& text);

// The exported page file: the caption, an empty line, the page, and the note when the note box
// holds more than the single blank that stands for an empty note.
QString exportedPageText(const QString& caption, const QString& pageText, const QString& noteText);
QByteArray exportedPageBytes(const QString& caption, const QString& pageText,
                             const QString& noteText);
