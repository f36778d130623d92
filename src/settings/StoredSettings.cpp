// The keys and text forms in which the preferences and bookmarks are stored.
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <limits>

namespace {

// Converts through long long so that the range test sees the number before it is narrowed: 40000
// for a 16-bit field gives the default, where a plain cast would give -25536. An absent key takes
// the same path, as the default's own text.
template <typename T>
T readInteger(const QString& key, T defaultValue, long long low = std::numeric_limits<T>::min(),
              long long high = std::numeric_limits<T>::max()) {
    bool ok = false;
    const long long value =
        SettingsStore::read(key, QString::number(defaultValue)).trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        return defaultValue;
    return T(value);
}

// Words are tried first, in any letter case, then numbers, where 0 is false and the rest true:
// "-1" gives true, "0.0" false and "yes" the default.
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

// A stored bookmark ID: a whole decimal number, "-1" for a slot cleared in the edit dialog
// (one without a description), empty for one never used. Anything else leads nowhere (an ID
// is read as a number, never pasted into a criterion). The description is read first.
const QString ClearedId = QStringLiteral("-1");

// b.text must already hold this slot's description, because it decides what -1 means: without a
// description the slot counts as cleared, with one -1 is kept as an ID. "42" gives ID 42; an empty
// text and "4x" give neither an ID nor the cleared mark.
void readBookmarkId(const QString& text, Bookmark& b) {
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    b.cleared = ok && number == -1 && b.text.isEmpty();
    b.id = ok && !b.cleared ? std::optional<qint64>(number) : std::nullopt;
}

// The reverse of readBookmarkId. An ID takes precedence over the cleared mark, and a stored text
// that could not be read goes back as an empty one.
QString bookmarkIdText(const Bookmark& b) {
    if (b.id)
        return QString::number(*b.id);
    return b.cleared ? ClearedId : QString();
}

// Colours are stored as Windows RGB values: red in the low byte, then green, then blue.
QColor colorFromWindowsRgb(std::int32_t rgb) {
    // The masks drop the top byte. 16711680 is FF0000 in hexadecimal, which gives red 0, green 0,
    // blue 255.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Blue 255 alone gives 255 * 65536 = 16711680, and white gives 16777215. Alpha is not stored.
std::int32_t windowsRgbFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Bold and italic are stored as 0 or -1.
QString storedFlag(bool set) {
    return set ? QStringLiteral("-1") : QStringLiteral("0");
}

QString storedBoolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString slotKey(const char* stem, int slot) {
    return QString::fromLatin1(stem) + QString::number(slot);
}

} // namespace

namespace SettingsStore {

// Apart from bold and italic, the fallbacks come from a default-constructed Preferences, so those
// defaults are changed in that struct alone.
void load(Preferences& p) {
    const Preferences defaults;
    const QString fontName = read("FontName", defaults.font.family());
    const int fontSize =
        readInteger<std::int16_t>("FontSize", std::int16_t(defaults.font.pointSize()), 1);
    // Any number but 0 is set, as the program has always read them.
    const bool fontBold = readInteger<std::int16_t>("FontBold", 0) != 0;
    const bool fontItalic = readInteger<std::int16_t>("FontItalic", 0) != 0;
    p.font = readerFont(fontName, fontSize, fontBold, fontItalic);
    // A count outside 1 to 10 is replaced, not clamped: 11 loads as 3.
    p.paragraphsPerPage = readInteger<std::int16_t>(
        "ParagraphsPerPage", std::int16_t(defaults.paragraphsPerPage), 1, 10);
    p.foreColor = colorFromWindowsRgb(
        readInteger<std::int32_t>("Forecolor", windowsRgbFromColor(defaults.foreColor)));
    p.backColor = colorFromWindowsRgb(
        readInteger<std::int32_t>("BackColor", windowsRgbFromColor(defaults.backColor)));
    p.noteHeight = readInteger<std::int16_t>("NoteHeight", std::int16_t(defaults.noteHeight));
    p.viewNote = readBoolean("ViewNote", defaults.viewNote);
    p.ignoreAccents = readBoolean("IgnoreAccents", defaults.ignoreAccents);
    p.communityName = read("CommunityName", defaults.communityName);
}

void load(Bookmarks& bookmarks) {
    for (int i = 0; i < Bookmarks::SlotCount; ++i) {
        Bookmark& b = bookmarks[i];
        b.text = read(slotKey("BookMarkText", i));
        b.section = read(slotKey("BookMarkSection", i));
        b.page = read(slotKey("BookMarkPage", i));
        readBookmarkId(read(slotKey("BookMarkID", i)), b);
    }
}

namespace {
// Hands the values to the store without a sync; the callers sync once afterwards, so saveAll needs
// a single one for preferences and bookmarks together.
void writeBookmarks(const Bookmarks& bookmarks) {
    for (int i = 0; i < Bookmarks::SlotCount; ++i) {
        const Bookmark& b = bookmarks[i];
        write(slotKey("BookMarkText", i), b.text);
        write(slotKey("BookMarkSection", i), b.section);
        write(slotKey("BookMarkPage", i), b.page);
        write(slotKey("BookMarkID", i), bookmarkIdText(b));
    }
}
} // namespace

void save(const Bookmarks& bookmarks) {
    writeBookmarks(bookmarks);
    sync();
}

void saveCommunityName(const QString& name) {
    // load reads this key as CommunityName, which works because lookup ignores letter case.
    write("Communityname", name);
    sync();
}

QString saveAll(const Preferences& p, const Bookmarks& bookmarks) {
    write("ForeColor", QString::number(windowsRgbFromColor(p.foreColor)));
    write("BackColor", QString::number(windowsRgbFromColor(p.backColor)));
    write("FontName", p.font.family());
    write("FontSize", QString::number(p.font.pointSize()));
    write("FontBold", storedFlag(p.font.bold()));
    write("FontItalic", storedFlag(p.font.italic()));
    write("ParagraphsPerPage", QString::number(p.paragraphsPerPage));
    write("NoteHeight", QString::number(p.noteHeight));
    write("ViewNote", storedBoolean(p.viewNote));
    write("IgnoreAccents", storedBoolean(p.ignoreAccents));
    write("Communityname", p.communityName);
    writeBookmarks(bookmarks);
    // One sync after all the writes, so its answer speaks for the whole save.
    const QString problem = sync();
    if (problem.isEmpty())
        return QString();
    // Only the heading goes through translation; the reason follows as sync worded it.
    return QCoreApplication::translate("SettingsStore",
                                       "Your settings could not be saved:\r\n\r\n") +
           problem;
}

} // namespace SettingsStore
