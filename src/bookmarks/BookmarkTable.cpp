/*
 * Reads and clears slots of the shared bookmark arrays, in which an empty description marks a slot
 * as free and IDs are kept as text.
 */
#include "bookmarks/BookmarkTable.h"

#include "settings/ProgramSettings.h"

std::optional<qint64> bookmarkIdNumber(const QString& text) {
    bool ok = false;
    // Base 10 is fixed: "012" gives 12, while "", "12a" or a number beyond 64 bits fails.
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

qint64 bookmarkIdValue(const QString& text) {
    return bookmarkIdNumber(text).value_or(0);
}

int firstFreeBookmarkSlot() {
    for (int slot = 0; slot < BookMarkSlots; ++slot)
        if (BookMarkText[slot].isEmpty())
            return slot;
    return BookMarkSlots;
}

QString bookmarkMenuCaption(int slot) {
    return BookMarkSection[slot] + QLatin1Char(' ') + BookMarkText[slot];
}

void clearBookmarkSlot(int slot) {
    BookMarkText[slot].clear();
    BookMarkPage[slot].clear();
    BookMarkSection[slot].clear();
    BookMarkID[slot] = QStringLiteral("-1");
}
