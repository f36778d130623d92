#pragma once
// The bookmark table: ten slots, 0 to 9 (slot 9 is never filled), kept gap-free so that the
// filled slots come first. Every field is the text as stored.
#include <QString>
#include <array>
#include <optional>

struct Bookmark {
    QString text;    // the reader's description; empty when the slot is free
    QString section; // the section's title, " " for a section without one
    QString page;
    QString id; // the section's ID: empty when the slot was never used, "-1" when cleared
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

    // Empties a slot the way the edit dialog does: no description, page or section, ID -1.
    void clearSlot(int slot);

private:
    std::array<Bookmark, SlotCount> m_slots;
};

// The number a stored ID stands for: the trimmed text as a whole decimal integer, or nothing
// when the text is anything else (an ID is read as a number, never pasted into a criterion).
std::optional<qint64> bookmarkIdNumber(const QString& text);
// The numeric value of a stored ID, 0 when it is not a number ("-1" for a cleared slot).
qint64 bookmarkIdValue(const QString& text);
