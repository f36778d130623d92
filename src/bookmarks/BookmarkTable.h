#pragma once
// Helpers over the bookmark table of ProgramSettings.h (slots 0 to 9; slot 9 is never filled).
#include <QString>
#include <optional>

// The number a stored ID stands for: the trimmed text as a whole decimal integer, or nothing
// when the text is anything else (an ID is read as a number, never pasted into a criterion).
std::optional<qint64> bookmarkIdNumber(const QString& text);
// The numeric value of a stored ID, 0 when it is not a number ("-1" for a cleared slot).
qint64 bookmarkIdValue(const QString& text);

// The first slot (0 to 9) with an empty description; BookMarkSlots when there is none.
int firstFreeBookmarkSlot();

// The BookMark menu caption of a slot: section label, one space, description.
QString bookmarkMenuCaption(int slot);

// Empties a slot the way the edit dialog does: no description, page or section, ID -1.
void clearBookmarkSlot(int slot);
