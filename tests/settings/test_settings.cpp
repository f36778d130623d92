// The settings store: defaults, letter case of keys, what SaveSettings writes, and stored texts
// that do not convert.
#include "TestEnv.h"

#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QSettings>
#include <QTest>

namespace {

// Writes the store as another run of the program (or an older version of it) left it.
void storeRaw(const QString& key, const QString& value) {
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    raw.setValue("Settings/" + key, value);
    raw.sync();
}

QStringList rawKeys() {
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    raw.beginGroup("Settings");
    return raw.childKeys();
}

QString rawValue(const QString& key) {
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    return raw.value("Settings/" + key).toString();
}

// Fills every in-memory value with something no load would give, so that a value the load
// leaves alone shows.
void scribbleOverSettings() {
    ProgramSettings = {QStringLiteral("Stale"), 99, 7, 7, 77, 7, 7, 7, false};
    CommunityName = QStringLiteral("stale");
    for (int i = 0; i < BookMarkSlots; ++i)
        BookMarkText[i] = BookMarkSection[i] = BookMarkPage[i] = BookMarkID[i] = "stale";
}

// An in-memory value as text, by its key name.
QString loadedValue(const QString& key) {
    const ProgramSettingsRecord& s = ProgramSettings;
    const QString k = key.toLower();
    if (k == "fontname")
        return s.FontName;
    if (k == "fontsize")
        return QString::number(s.FontSize);
    if (k == "fontbold")
        return QString::number(s.FontBold);
    if (k == "fontitalic")
        return QString::number(s.FontItalic);
    if (k == "paragraphsperpage")
        return QString::number(s.ParagraphsPerPage);
    if (k == "forecolor")
        return QString::number(s.ForeColor);
    if (k == "backcolor")
        return QString::number(s.BackColor);
    if (k == "noteheight")
        return QString::number(s.NoteHeight);
    if (k == "viewnote")
        return s.ViewNote ? "True" : "False";
    if (k == "communityname")
        return CommunityName;
    for (int i = 0; i < BookMarkSlots; ++i) {
        if (k == "bookmarktext" + QString::number(i))
            return BookMarkText[i];
        if (k == "bookmarksection" + QString::number(i))
            return BookMarkSection[i];
        if (k == "bookmarkpage" + QString::number(i))
            return BookMarkPage[i];
        if (k == "bookmarkid" + QString::number(i))
            return BookMarkID[i];
    }
    qFatal("no such key: %s", qPrintable(key));
}

QStringList bookmarkKeys() {
    QStringList keys;
    for (int i = 0; i < BookMarkSlots; ++i)
        for (const char* stem : {"BookMarkText", "BookMarkSection", "BookMarkPage", "BookMarkID"})
            keys << QString::fromLatin1(stem) + QString::number(i);
    return keys;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void emptyStoreGivesTheDefaults();
    void keysAreFoundWhateverTheirLetterCase_data();
    void keysAreFoundWhateverTheirLetterCase();
    void writeReplacesEveryLetterCaseVariant();
    void saveSettingsWritesEveryKeyAndLoadsBack();
    void storedTextThatDoesNotFitGivesTheDefault_data();
    void storedTextThatDoesNotFitGivesTheDefault();
};

void SettingsTest::emptyStoreGivesTheDefaults() {
    scribbleOverSettings();
    LoadSettings();
    const ProgramSettingsRecord& s = ProgramSettings;
    QCOMPARE(s.FontName, QString("Times New Roman"));
    QCOMPARE(s.FontSize, 12);
    QCOMPARE(s.FontBold, 0);
    QCOMPARE(s.FontItalic, 0);
    QCOMPARE(s.ParagraphsPerPage, 3);
    QCOMPARE(s.ForeColor, 16777215); // white
    QCOMPARE(s.BackColor, 16711680); // blue: red is the low byte
    QCOMPARE(s.NoteHeight, 500);
    QCOMPARE(s.ViewNote, true);
    QCOMPARE(CommunityName.size(), 47);
    QVERIFY(CommunityName.endsWith(" of "));
    for (int i = 0; i < BookMarkSlots; ++i) {
        QCOMPARE(BookMarkText[i], QString());
        QCOMPARE(BookMarkSection[i], QString());
        QCOMPARE(BookMarkPage[i], QString());
        QCOMPARE(BookMarkID[i], QString());
    }
    QCOMPARE(rawKeys(), QStringList()); // loading writes nothing
}

void SettingsTest::keysAreFoundWhateverTheirLetterCase_data() {
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readKey");
    // The first two are the spellings SaveSettings writes and LoadSettings reads.
    QTest::newRow("ForeColor") << "ForeColor"
                               << "255"
                               << "Forecolor";
    QTest::newRow("Communityname") << "Communityname"
                                   << "The Assembly of Haifa"
                                   << "CommunityName";
    QTest::newRow("all capitals") << "FONTSIZE"
                                  << "20"
                                  << "FontSize";
    QTest::newRow("lower case") << "viewnote"
                                << "False"
                                << "ViewNote";
    QTest::newRow("bookmark") << "bookmarktext4"
                              << "Faith"
                              << "BookMarkText4";
}

void SettingsTest::keysAreFoundWhateverTheirLetterCase() {
    QFETCH(QString, storedKey);
    QFETCH(QString, value);
    QFETCH(QString, readKey);
    storeRaw(storedKey, value);
    QCOMPARE(SettingsStore::read(readKey, "default"), value);
    scribbleOverSettings();
    LoadSettings();
    QCOMPARE(loadedValue(readKey), value);
}

void SettingsTest::writeReplacesEveryLetterCaseVariant() {
    storeRaw("forecolor", "1");
    storeRaw("FORECOLOR", "2");
    storeRaw("BackColor", "4");
    SettingsStore::write("ForeColor", "3");
    SettingsStore::sync();
    QStringList keys = rawKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({"BackColor", "ForeColor"}));
    QCOMPARE(rawValue("ForeColor"), QString("3"));
    QCOMPARE(SettingsStore::read("Forecolor"), QString("3"));
}

void SettingsTest::saveSettingsWritesEveryKeyAndLoadsBack() {
    ProgramSettings = {QStringLiteral("DejaVu Sans"), 14, -1, -1, 10, 0, 65280, 1200, false};
    // Commas, quotes, '=' and ';' are special to an INI file, and the name ends in a blank.
    CommunityName = QStringLiteral("The Assembly of \"Haifa\", Israel; = of ");
    for (int i = 0; i < BookMarkSlots; ++i)
        BookMarkText[i] = BookMarkSection[i] = BookMarkPage[i] = BookMarkID[i] = QString();
    BookMarkText[0] = QStringLiteral("Grace, \"peace\" = love; ünd ∑");
    BookMarkSection[0] = QStringLiteral("Romans");
    BookMarkPage[0] = QStringLiteral("12");
    BookMarkID[0] = QStringLiteral("10134");
    BookMarkText[1] = QStringLiteral("@Invalid() C:\\notes\\"); // QSettings' own escapes
    BookMarkSection[3] = QStringLiteral(" ");                   // a section with no title
    BookMarkID[3] = QStringLiteral("-1");                       // cleared in the edit dialog
    SaveSettings();

    // The written spellings, and all forty bookmark keys also for the free slots.
    const QStringList keys = rawKeys();
    for (const QString& key :
         QStringList{"ForeColor", "BackColor", "FontName", "FontSize", "FontBold", "FontItalic",
                     "ParagraphsPerPage", "NoteHeight", "ViewNote", "Communityname"} +
             bookmarkKeys())
        QVERIFY2(keys.contains(key), qPrintable(key));
    QCOMPARE(keys.size(), 50);
    QCOMPARE(rawValue("FontBold"), QString("-1"));
    QCOMPARE(rawValue("FontItalic"), QString("-1"));
    QCOMPARE(rawValue("ViewNote"), QString("False"));
    QCOMPARE(rawValue("BookMarkID3"), QString("-1"));
    QCOMPARE(rawValue("BookMarkID5"), QString());

    const ProgramSettingsRecord saved = ProgramSettings;
    const QString savedCommunity = CommunityName;
    const QString savedText = BookMarkText[0];
    scribbleOverSettings();
    LoadSettings();
    const ProgramSettingsRecord& s = ProgramSettings;
    QCOMPARE(s.FontName, saved.FontName);
    QCOMPARE(s.FontSize, saved.FontSize);
    QCOMPARE(s.FontBold, -1);
    QCOMPARE(s.FontItalic, -1);
    QCOMPARE(s.ParagraphsPerPage, saved.ParagraphsPerPage);
    QCOMPARE(s.ForeColor, saved.ForeColor);
    QCOMPARE(s.BackColor, saved.BackColor);
    QCOMPARE(s.NoteHeight, saved.NoteHeight);
    QCOMPARE(s.ViewNote, false);
    QCOMPARE(CommunityName, savedCommunity);
    QCOMPARE(BookMarkText[0], savedText);
    QCOMPARE(BookMarkID[0], QString("10134"));
    QCOMPARE(BookMarkText[1], QString("@Invalid() C:\\notes\\"));
    QCOMPARE(BookMarkSection[3], QString(" "));
    QCOMPARE(BookMarkID[3], QString("-1"));
    QCOMPARE(BookMarkText[9], QString());

    // Removing a bookmark overwrites its old keys.
    BookMarkText[0] = BookMarkSection[0] = BookMarkPage[0] = BookMarkID[0] = QString();
    SaveSettings();
    QCOMPARE(rawValue("BookMarkText0"), QString());
    QCOMPARE(rawValue("BookMarkID0"), QString());
}

void SettingsTest::storedTextThatDoesNotFitGivesTheDefault_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("font size not a number") << "FontSize"
                                            << "large"
                                            << "12";
    QTest::newRow("font size empty") << "FontSize"
                                     << ""
                                     << "12";
    QTest::newRow("99 sections per page") << "ParagraphsPerPage"
                                          << "99"
                                          << "3";
    QTest::newRow("no sections per page") << "ParagraphsPerPage"
                                          << "0"
                                          << "3";
    QTest::newRow("note height beyond 16 bits") << "NoteHeight"
                                                << "70000"
                                                << "500";
    QTest::newRow("colour not a number") << "Forecolor"
                                         << "white"
                                         << "16777215";
    QTest::newRow("view note not a Boolean") << "ViewNote"
                                             << "maybe"
                                             << "True";
    // Texts that do convert are taken.
    QTest::newRow("ten sections per page") << "ParagraphsPerPage"
                                           << "10"
                                           << "10";
    QTest::newRow("view note numeric") << "ViewNote"
                                       << "0"
                                       << "False";
    QTest::newRow("bold -1") << "FontBold"
                             << "-1"
                             << "-1";
}

void SettingsTest::storedTextThatDoesNotFitGivesTheDefault() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    storeRaw(key, stored);
    scribbleOverSettings();
    LoadSettings();
    QCOMPARE(loadedValue(key), loaded);
}

ORRINDEL_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
