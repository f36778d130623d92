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
    b.text.clear();
    b.page.clear();
    b.section.clear();
    b.id = QStringLiteral("-1");
}

std::optional<qint64> bookmarkIdNumber(const QString& text) {
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

qint64 bookmarkIdValue(const QString& text) {
    return bookmarkIdNumber(text).value_or(0);
}
