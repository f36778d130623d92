#pragma once
// The bookmark table: ten slots, 0 to 9 (slot 9 is never filled), kept gap-free so that the
// filled slots come first.
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

struct Bookmark {
    QString text;    // the reader's description; empty when the slot is free
    QString section; // the section's title, " " for a section without one
    QString page;
    std::optional<qint64> id; // the section's ID; none for a free slot
    // Emptied in the edit dialog, which the store tells apart from a slot never used.
    bool cleared = false;
};

class Bookmarks {
public:
    static constexpr int SlotCount = 10;

    Bookmark& operator[](int slot) { return m_slots.at(size_t(slot)); }
    const Bookmark& operator[](int slot) const { return m_slots.at(size_t(slot)); }

    // The first slot (0 to 9) with an empty description; SlotCount when there is none.
    int firstFreeSlot() const;

    // The BookMark menu caption of a slot: section label, one space, description.
    QString menuCaption(int slot) const;

    // Empties a slot the way the edit dialog does.
    void clearSlot(int slot);

private:
    std::array<Bookmark, SlotCount> m_slots;
};
