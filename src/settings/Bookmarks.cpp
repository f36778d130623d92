/*
 * Finds, captions and empties bookmark slots; an empty description marks a slot as free.
 */
#include "settings/Bookmarks.h"

int Bookmarks::firstFreeSlot() const {
    for (int slot = 0; slot < SlotCount; ++slot)
        if (m_slots[size_t(slot)].text.isEmpty())
            return slot;
    return SlotCount;
}

QString Bookmarks::menuCaption(int slot) const {
    const Bookmark& b = (*this)[slot];
    return b.section + QLatin1Char(' ') + b.text;
}

void Bookmarks::clearSlot(int slot) {
    Bookmark& b = (*this)[slot];
    b = Bookmark();
    // Set last, since the assignment above resets the flag.
    b.cleared = true;
}
