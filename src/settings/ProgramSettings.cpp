/*
 * Moves the preferences, the community name and the bookmark slots between global variables and
 * SettingsStore, as text. LoadSettings fills the globals, with a default for a value that is
 * absent or unusable; SaveSettings writes them back, and SaveBookmarks writes the bookmark slots
 * alone. LoadSettings has to run before either save: until then the bookmark texts, the font name
 * and the community name are empty, and a save would store them so.
 */
#include "settings/ProgramSettings.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <limits>

ProgramSettingsRecord ProgramSettings;
QString CommunityName;
QString BookMarkText[BookMarkSlots];
QString BookMarkSection[BookMarkSlots];
QString BookMarkPage[BookMarkSlots];
QString BookMarkID[BookMarkSlots];

// 47 characters, ending in "of " so that a place name can follow.
const char* const DefaultCommunityName = "The Local Governing Assembly of the Village of ";

namespace {

// A stored number that does not convert, or lies outside its field, yields the default.
template <typename T>
T readInteger(const QString& key, T defaultValue, long long low = std::numeric_limits<T>::min(),
              long long high = std::numeric_limits<T>::max()) {
    bool ok = false;
    const long long value =
        SettingsStore::read(key, QString::number(defaultValue)).trimmed().toLongLong(&ok);
    // The number is compared as long long before it is narrowed, so 40000 for a 16-bit field
    // yields the default instead of wrapping to -25536.
    if (!ok || value < low || value > high)
        return defaultValue;
    return T(value);
}

// Takes True or False in any letter case, then a number with 0 as false: "-1" gives true, "yes"
// gives the default.
bool readBoolean(const QString& key, bool defaultValue) {
    const QString text = SettingsStore::read(key, defaultValue ? "True" : "False").trimmed();
    if (text.compare("True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare("False", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number != 0 : defaultValue;
}

// Slot 3 of the stem BookMarkText is stored under BookMarkText3.
QString slotKey(const char* stem, int slot) {
    return QString::fromLatin1(stem) + QString::number(slot);
}

} // namespace

void LoadSettings() {
    ProgramSettingsRecord& s = ProgramSettings;
    s.FontName = SettingsStore::read("FontName", "Times New Roman");
    s.FontSize = readInteger<std::int16_t>("FontSize", 12, 1);
    s.FontBold = readInteger<std::int16_t>("FontBold", 0);
    s.FontItalic = readInteger<std::int16_t>("FontItalic", 0);
    // A count outside 1 to 10 is replaced, not clamped: 11 loads as 3.
    s.ParagraphsPerPage = readInteger<std::int16_t>("ParagraphsPerPage", 3, 1, 10);
    // Key lookup ignores letter case, so this finds what SaveSettings writes as ForeColor.
    s.ForeColor = readInteger<std::int32_t>("Forecolor", 16777215);
    s.BackColor = readInteger<std::int32_t>("BackColor", 16711680);
    s.NoteHeight = readInteger<std::int16_t>("NoteHeight", 500);
    s.ViewNote = readBoolean("ViewNote", true);
    CommunityName = SettingsStore::read("CommunityName", DefaultCommunityName);
    for (int i = 0; i < BookMarkSlots; ++i) {
        BookMarkText[i] = SettingsStore::read(slotKey("BookMarkText", i));
        BookMarkSection[i] = SettingsStore::read(slotKey("BookMarkSection", i));
        BookMarkPage[i] = SettingsStore::read(slotKey("BookMarkPage", i));
        BookMarkID[i] = SettingsStore::read(slotKey("BookMarkID", i));
    }
}

void SaveBookmarks() {
    for (int i = 0; i < BookMarkSlots; ++i) {
        SettingsStore::write(slotKey("BookMarkText", i), BookMarkText[i]);
        SettingsStore::write(slotKey("BookMarkSection", i), BookMarkSection[i]);
        SettingsStore::write(slotKey("BookMarkPage", i), BookMarkPage[i]);
        SettingsStore::write(slotKey("BookMarkID", i), BookMarkID[i]);
    }
    // One sync after the loop covers the values of all ten slots.
    SettingsStore::sync();
}

void SaveSettings() {
    const ProgramSettingsRecord& s = ProgramSettings;
    SettingsStore::write("ForeColor", QString::number(s.ForeColor));
    SettingsStore::write("BackColor", QString::number(s.BackColor));
    SettingsStore::write("FontName", s.FontName);
    SettingsStore::write("FontSize", QString::number(s.FontSize));
    SettingsStore::write("FontBold", QString::number(s.FontBold));
    SettingsStore::write("FontItalic", QString::number(s.FontItalic));
    SettingsStore::write("ParagraphsPerPage", QString::number(s.ParagraphsPerPage));
    SettingsStore::write("NoteHeight", QString::number(s.NoteHeight));
    SettingsStore::write("ViewNote", s.ViewNote ? "True" : "False");
    SettingsStore::write("Communityname", CommunityName);
    // Comes after the other writes so that its sync covers the preferences as well.
    SaveBookmarks();
    QCoreApplication::processEvents();
}
