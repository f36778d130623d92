#pragma once
// The messages that several test programs expect, in the words the reader sees.
#include <QString>

inline const QString NoMoreText = QStringLiteral("No more text found with your attributes.");
inline const QString EmptyQuery = QStringLiteral(
    "There were no paragraphs with the text you chose. Try other text, or less text.");
inline const QString UnQueryFirst = QStringLiteral(
    "Please press the UnQuery button to return all the paragraphs back before using this tool.");
