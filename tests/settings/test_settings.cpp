// The settings store: defaults, letter case of keys, what the write at exit stores, and stored
// texts that do not convert.
#include "TestEnv.h"

#include "settings/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace {

// Writes the store as another run of the program (or an older version of it) left it.
void storeRaw(const QString& key, const QString& value) {
    // Goes through QSettings directly and not through SettingsStore, so the key keeps exactly the
    // spelling the test gave it. The "Settings/" prefix puts it in the [Settings] section of the
    // file.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    raw.setValue("Settings/" + key, value);
    // Forces the value out to the file now, so a test that reads the file's bytes does not depend
    // on when QSettings would flush by itself.
    raw.sync();
}

// Gives the key names as they are spelled in the store, which is how the tests see whether a write
// left a second letter-case variant behind. Keys in nested groups are not included.
QStringList rawKeys() {
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    raw.beginGroup("Settings");
    return raw.childKeys();
}

// A missing key and a key stored with empty text both come back as an empty string, so a check for
// emptiness here has to be paired with rawKeys() where the key's presence matters.
QString rawValue(const QString& key) {
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    return raw.value("Settings/" + key).toString();
}

// The values in memory, as the program holds them.
struct Loaded {
    Preferences preferences;
    Bookmarks bookmarks;
};

// Fills every in-memory value with something no load would give, so that a value the load
// leaves alone shows.
void scribbleOverSettings(Loaded& loaded) {
    // The values are given by position, so their order must follow the declaration of Preferences.
    // Swapping two fields of the same type there would still compile and would scribble the wrong
    // field. None of these values is a default: size 99 stands against 12, for example, and the
    // view-note flag is off where the default is on.
    loaded.preferences = {readerFont("Stale", 99, true, true),
                          77,
                          QColor(7, 7, 7),
                          QColor(7, 7, 7),
                          7,
                          false,
                          QStringLiteral("stale"),
                          true};
    // Text, section, page, id and the cleared flag, in that order. The load must undo the id and
    // the flag as well as the three texts, since an empty slot has neither.
    for (int i = 0; i < Bookmarks::SlotCount; ++i)
        loaded.bookmarks[i] = {"stale", "stale", "stale", 777, true};
}

// Loads the whole store into `loaded`, as start-up does.
void loadSettings(Loaded& loaded) {
    SettingsStore::load(loaded.preferences);
    SettingsStore::load(loaded.bookmarks);
}

// An in-memory value as text, by its key name.
QString loadedValue(const Loaded& loaded, const QString& key) {
    const Preferences& s = loaded.preferences;
    // Folding the key lets the data rows spell it any way they like. For this to work, the
    // literals compared below must stay in lower case.
    const QString k = key.toLower();
    // Colours as Windows RGB values (red in the low byte), set flags as -1.
    auto rgb = [](const QColor& c) {
        // Green is shifted by 8 bits and blue by 16: pure green gives 255 * 256 = 65280, pure blue
        // 255 * 65536 = 16711680, and white 16777215. Pure red stays 255.
        return QString::number(c.red() | (c.green() << 8) | (c.blue() << 16));
    };
    if (k == "fontname")
        return s.font.family();
    if (k == "fontsize")
        return QString::number(s.font.pointSize());
    if (k == "fontbold")
        return s.font.bold() ? "-1" : "0";
    if (k == "fontitalic")
        return s.font.italic() ? "-1" : "0";
    if (k == "paragraphsperpage")
        return QString::number(s.paragraphsPerPage);
    if (k == "forecolor")
        return rgb(s.foreColor);
    if (k == "backcolor")
        return rgb(s.backColor);
    if (k == "noteheight")
        return QString::number(s.noteHeight);
    if (k == "viewnote")
        return s.viewNote ? "True" : "False";
    if (k == "ignoreaccents")
        return s.ignoreAccents ? "True" : "False";
    if (k == "communityname")
        return s.communityName;
    for (int i = 0; i < Bookmarks::SlotCount; ++i) {
        // The whole key is compared, stem and slot number together, so "bookmarktext4" matches in
        // the round where i is 4 and in no other.
        if (k == "bookmarktext" + QString::number(i))
            return loaded.bookmarks[i].text;
        if (k == "bookmarksection" + QString::number(i))
            return loaded.bookmarks[i].section;
        if (k == "bookmarkpage" + QString::number(i))
            return loaded.bookmarks[i].page;
        if (k == "bookmarkid" + QString::number(i)) {
            const Bookmark& b = loaded.bookmarks[i];
            // An id wins over the cleared flag, so a slot holding -7 gives "-7". Without an id, a
            // cleared slot gives "-1" and a free slot gives empty text, the same three forms the
            // store uses.
            return b.id ? QString::number(*b.id) : b.cleared ? "-1" : "";
        }
    }
    // A mistyped key in a data row stops the program here instead of passing as some empty value.
    // qFatal does not return, which is why the function can end without a return statement.
    qFatal("no such key: %s", qPrintable(key));
}

// The settings file's bytes.
QByteArray settingsFile() {
    // The temporary QSettings object serves to find the path. The tests expect INI text there,
    // which is what the native format is on Unix systems; on Windows it is the registry.
    QFile file(
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval").fileName());
    // A file that cannot be opened gives no bytes. That cannot pass for a match, because the
    // expected content starts with the "[Settings]" line.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file that the write at exit leaves after a run on an empty store, with `lines` (whole
// lines, as the file spells them) in place of those of the same keys.
QByteArray writtenFile(const QStringList& lines) {
    // The list must be in the order of the file, as the result is compared byte for byte. 16711680
    // is the default blue background. For the bookmarks the stem is the outer loop: the ids of all
    // slots come first, then the pages, sections and texts.
    QStringList file = {"BackColor=16711680"};
    for (const char* stem : {"BookMarkID", "BookMarkPage", "BookMarkSection", "BookMarkText"})
        for (int i = 0; i < Bookmarks::SlotCount; ++i)
            file << QString::fromLatin1(stem) + QString::number(i) + '=';
    // The name is in quotes because it ends in a blank, which an unquoted INI value would lose.
    // "Times New Roman" has blanks only inside and needs none.
    file << "Communityname=\"The Local Governing Assembly of the Village of \""
         << "FontBold=0"
         << "FontItalic=0"
         << "FontName=Times New Roman"
         << "FontSize=12"
         << "ForeColor=16777215"
         << "IgnoreAccents=False"
         << "NoteHeight=500"
         << "ParagraphsPerPage=3"
         << "ViewNote=True";
    for (const QString& line : lines) {
        // The '=' is kept as part of the search text so that a whole key name is matched and not
        // just the start of a longer one. The comparison respects letter case, so the caller must
        // use the written spelling.
        const QString key = line.section('=', 0, 0) + '=';
        auto same = std::find_if(file.begin(), file.end(),
                                 [&](const QString& l) { return l.startsWith(key); });
        // Lines can replace a default but never add a key, so the expected file keeps the same set
        // of keys in the same order, whatever order the caller lists them in.
        if (same == file.end())
            qFatal("no such key: %s", qPrintable(key));
        *same = line;
    }
    // The text is encoded as UTF-8, so letters such as "ü" and "∑" are expected in the file as
    // themselves and not as escapes. The last line ends in a newline too.
    return ("[Settings]\n" + file.join('\n') + '\n').toUtf8();
}

// Goes slot by slot, unlike the order in the file. That is harmless because the caller just asks
// whether each key is present.
QStringList bookmarkKeys() {
    QStringList keys;
    for (int i = 0; i < Bookmarks::SlotCount; ++i)
        for (const char* stem : {"BookMarkText", "BookMarkSection", "BookMarkPage", "BookMarkID"})
            keys << QString::fromLatin1(stem) + QString::number(i);
    return keys;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the test of the same name, which then runs once per row and picks up its columns by name with
// QFETCH.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row, so the keys one row
    // stores are not there for the next. The tests that count keys or compare the whole file rely
    // on it.
    void init() { clearSettings(); }

    void emptyStoreGivesTheDefaults();
    void keysAreFoundWhateverTheirLetterCase_data();
    void keysAreFoundWhateverTheirLetterCase();
    void writeReplacesEveryLetterCaseVariant();
    void saveAllWritesEveryKeyAndLoadsBack();
    void storedTextThatDoesNotFitGivesTheDefault_data();
    void storedTextThatDoesNotFitGivesTheDefault();
    void aRunWritesTheFileItRead_data();
    void aRunWritesTheFileItRead();
};

void SettingsTest::emptyStoreGivesTheDefaults() {
    Loaded loaded;
    // Without the scribble, a load that skipped a field could still pass, because the field might
    // already hold its default from construction.
    scribbleOverSettings(loaded);
    loadSettings(loaded);
    const Preferences& s = loaded.preferences;
    QCOMPARE(s.font.family(), QString("Times New Roman"));
    QCOMPARE(s.font.pointSize(), 12);
    QVERIFY(!s.font.bold());
    QVERIFY(!s.font.italic());
    QCOMPARE(s.paragraphsPerPage, 3);
    QCOMPARE(s.foreColor, QColor(255, 255, 255));
    QCOMPARE(s.backColor, QColor(0, 0, 255));
    QCOMPARE(s.noteHeight, 500);
    QCOMPARE(s.viewNote, true);
    // The length counts the blank at the end: "The Local Governing Assembly of the Village of " is
    // 47 characters with it and 46 without. The next check pins the blank itself.
    QCOMPARE(s.communityName.size(), 47);
    QVERIFY(s.communityName.endsWith(" of "));
    for (int i = 0; i < Bookmarks::SlotCount; ++i) {
        QCOMPARE(loaded.bookmarks[i].text, QString());
        QCOMPARE(loaded.bookmarks[i].section, QString());
        QCOMPARE(loaded.bookmarks[i].page, QString());
        QCOMPARE(loaded.bookmarks[i].id, std::nullopt);
        // A slot that was never stored is free but not cleared. The two differ in the file: a free
        // slot has an empty id, a cleared one has -1.
        QVERIFY(!loaded.bookmarks[i].cleared);
    }
    QCOMPARE(rawKeys(), QStringList()); // loading writes nothing
}

// The values differ from the defaults (255 is red where the default is white, 20 stands against
// 12, False against True), so a key that was not found cannot pass by falling back. They must also
// be in the form loadedValue() gives, as one column serves both checks.
void SettingsTest::keysAreFoundWhateverTheirLetterCase_data() {
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readKey");
    // The first two are the spellings the write at exit stores and the load reads.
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
    // Checks the lookup by itself: if the key is not found, the word "default" comes back. The
    // load below then checks the same key on its way through the typed value.
    QCOMPARE(SettingsStore::read(readKey, "default"), value);
    Loaded loaded;
    scribbleOverSettings(loaded);
    loadSettings(loaded);
    QCOMPARE(loadedValue(loaded, readKey), value);
}

void SettingsTest::writeReplacesEveryLetterCaseVariant() {
    // The two spellings stand in the store as separate keys. BackColor is there to show that a
    // write removes variants of its own key and leaves other keys alone.
    storeRaw("forecolor", "1");
    storeRaw("FORECOLOR", "2");
    storeRaw("BackColor", "4");
    SettingsStore::write("ForeColor", "3");
    SettingsStore::sync();
    QStringList keys = rawKeys();
    // Sorted here so that the comparison does not rest on the order in which QSettings lists the
    // keys.
    keys.sort();
    QCOMPARE(keys, QStringList({"BackColor", "ForeColor"}));
    QCOMPARE(rawValue("ForeColor"), QString("3"));
    // Reads with a third spelling, neither the written one nor one of those replaced.
    QCOMPARE(SettingsStore::read("Forecolor"), QString("3"));
}

void SettingsTest::saveAllWritesEveryKeyAndLoadsBack() {
    Preferences preferences;
    preferences.font = readerFont("DejaVu Sans", 14, true, true);
    preferences.paragraphsPerPage = 10;
    // Black is stored as 0, which must come back as a colour and not be taken for a missing value.
    preferences.foreColor = QColor(0, 0, 0);
    preferences.backColor = QColor(0, 255, 0);
    preferences.noteHeight = 1200;
    preferences.viewNote = false;
    // Commas, quotes, '=' and ';' are special to an INI file, and the name ends in a blank.
    preferences.communityName = QStringLiteral("The Assembly of \"Haifa\", Israel; = of ");
    Bookmarks bookmarks;
    bookmarks[0] = {QStringLiteral("Grace, \"peace\" = love; ünd ∑"), QStringLiteral("Romans"),
                    QStringLiteral("12"), 10134};
    bookmarks[1].text = QStringLiteral("@Invalid() C:\\notes\\"); // QSettings' own escapes
    bookmarks[3].section = QStringLiteral(" ");                   // a section with no title
    bookmarks[3].cleared = true;                                  // cleared in the edit dialog
    SettingsStore::saveAll(preferences, bookmarks);

    // The written spellings, and all forty bookmark keys also for the free slots.
    const QStringList keys = rawKeys();
    for (const QString& key :
         QStringList{"ForeColor", "BackColor", "FontName", "FontSize", "FontBold", "FontItalic",
                     "ParagraphsPerPage", "NoteHeight", "ViewNote", "IgnoreAccents",
                     "Communityname"} +
             bookmarkKeys())
        QVERIFY2(keys.contains(key), qPrintable(key));
    // Eleven preference keys and four keys for each of ten slots make 51. As each of them was
    // found above, the count proves that nothing else was written, such as a second spelling of a
    // key.
    QCOMPARE(keys.size(), 51);
    QCOMPARE(rawValue("FontBold"), QString("-1"));
    QCOMPARE(rawValue("FontItalic"), QString("-1"));
    QCOMPARE(rawValue("ForeColor"), QString("0"));
    QCOMPARE(rawValue("BackColor"), QString("65280"));
    QCOMPARE(rawValue("ViewNote"), QString("False"));
    QCOMPARE(rawValue("BookMarkID3"), QString("-1"));
    // A free slot's id is empty text, not 0 or -1. That the key itself exists was settled by the
    // check of the key names above.
    QCOMPARE(rawValue("BookMarkID5"), QString());

    const Preferences saved = preferences;
    const QString savedCommunity = preferences.communityName;
    const QString savedText = bookmarks[0].text;
    Loaded loaded;
    scribbleOverSettings(loaded);
    loadSettings(loaded);
    const Preferences& s = loaded.preferences;
    QCOMPARE(s.font.family(), saved.font.family());
    QCOMPARE(s.font.pointSize(), saved.font.pointSize());
    QVERIFY(s.font.bold());
    QVERIFY(s.font.italic());
    QCOMPARE(s.paragraphsPerPage, saved.paragraphsPerPage);
    QCOMPARE(s.foreColor, saved.foreColor);
    QCOMPARE(s.backColor, saved.backColor);
    QCOMPARE(s.noteHeight, saved.noteHeight);
    QCOMPARE(s.viewNote, false);
    QCOMPARE(s.communityName, savedCommunity);
    QCOMPARE(loaded.bookmarks[0].text, savedText);
    QCOMPARE(loaded.bookmarks[0].id, std::optional<qint64>(10134));
    QCOMPARE(loaded.bookmarks[1].text, QString("@Invalid() C:\\notes\\"));
    QCOMPARE(loaded.bookmarks[3].section, QString(" "));
    // The stored -1 must come back as a cleared slot without an id, not as a bookmark whose id is
    // -1.
    QCOMPARE(loaded.bookmarks[3].id, std::nullopt);
    QVERIFY(loaded.bookmarks[3].cleared);
    QCOMPARE(loaded.bookmarks[9].text, QString());

    // Removing a bookmark overwrites its old keys.
    bookmarks[0] = Bookmark();
    // Saves over a store that already holds slot 0. If free slots were skipped on saving, the old
    // text and id would remain and the removed bookmark would return at the next load.
    SettingsStore::saveAll(preferences, bookmarks);
    QCOMPARE(rawValue("BookMarkText0"), QString());
    QCOMPARE(rawValue("BookMarkID0"), QString());
}

// The last column is in the form loadedValue() gives. For a refused text it is the default and not
// the scribbled value, so the load has to reset the field and not merely leave it alone.
void SettingsTest::storedTextThatDoesNotFitGivesTheDefault_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("font size not a number") << "FontSize"
                                            << "large"
                                            << "12";
    // Empty text is no number, so the size falls back to 12. The community name differs: there,
    // empty text is a valid value and is kept, as the "odd forms" row further down shows.
    QTest::newRow("font size empty") << "FontSize"
                                     << ""
                                     << "12";
    // The rows for 99, 0 and 10 belong together: 10 is taken, while 0 and 99 give the default of
    // 3. A value out of range is not moved to the nearest allowed one.
    QTest::newRow("99 sections per page") << "ParagraphsPerPage"
                                          << "99"
                                          << "3";
    QTest::newRow("no sections per page") << "ParagraphsPerPage"
                                          << "0"
                                          << "3";
    // Sixteen bits hold at most 65535, so 70000 is refused as a whole and neither cut down nor
    // wrapped round.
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
    // Finds that ignore accents are read as the note window's switch is; off unless stored.
    QTest::newRow("ignore accents not a Boolean") << "IgnoreAccents"
                                                  << "maybe"
                                                  << "False";
    QTest::newRow("ignore accents on") << "ignoreaccents"
                                       << "true"
                                       << "True";
    // Any doubt between the two numeric forms is settled by this row and the one for ViewNote: -1
    // reads as True and 0 as False.
    QTest::newRow("ignore accents numeric") << "IgnoreAccents"
                                            << "-1"
                                            << "True";
    QTest::newRow("bold -1") << "FontBold"
                             << "-1"
                             << "-1";
}

void SettingsTest::storedTextThatDoesNotFitGivesTheDefault() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    storeRaw(key, stored);
    Loaded values;
    scribbleOverSettings(values);
    loadSettings(values);
    QCOMPARE(loadedValue(values, key), loaded);
}

void SettingsTest::aRunWritesTheFileItRead_data() {
    QTest::addColumn<QStringList>("stored"); // key=value, as another run left them
    QTest::addColumn<QByteArray>("written"); // the file after a run's load and write at exit
    // These are plain values without INI quoting or escapes, since storeRaw() hands them to
    // QSettings, which adds both. The expected lines below show the escaped result.
    QStringList everyKey = {"ForeColor=0",
                            "BackColor=65280",
                            "FontName=DejaVu Sans",
                            "FontSize=14",
                            "FontBold=-1",
                            "FontItalic=-1",
                            "ParagraphsPerPage=10",
                            "NoteHeight=1200",
                            "ViewNote=False",
                            "IgnoreAccents=True",
                            "Communityname=The Assembly of \"Haifa\", Israel; = of "};
    // Slot 1 has a negative id that is a real one, -7, and must survive. Slots 2 and 3 both hold
    // -1, one without and one with a text. The keys they lack are expected in the written file
    // with empty values.
    everyKey << "BookMarkText0=Grace, \"peace\" = love; ünd ∑"
             << "BookMarkSection0=Romans"
             << "BookMarkPage0=12"
             << "BookMarkID0=10134"
             << "BookMarkText1=@Invalid() C:\\notes\\"
             << "BookMarkSection1= "
             << "BookMarkPage1="
             << "BookMarkID1=-7"
             << "BookMarkID2=-1"
             << "BookMarkText3=On the section numbered -1"
             << "BookMarkID3=-1";
    for (int i = 4; i < Bookmarks::SlotCount; ++i)
        everyKey << QString("BookMarkText%1=").arg(i) << QString("BookMarkSection%1=").arg(i)
                 << QString("BookMarkPage%1=").arg(i) << QString("BookMarkID%1=").arg(i);
    // Only what differs from an empty store's file is listed. In the file itself the leading '@'
    // is doubled, each backslash is doubled and each inner quote gets a backslash; the C++
    // literals escape all this once more.
    QTest::newRow("every key as written")
        << everyKey
        << writtenFile({"BackColor=65280",
                        "BookMarkID0=10134",
                        "BookMarkID1=-7",
                        "BookMarkID2=-1",
                        "BookMarkID3=-1",
                        "BookMarkText3=On the section numbered -1",
                        "BookMarkPage0=12",
                        "BookMarkSection0=Romans",
                        "BookMarkSection1=\" \"",
                        "BookMarkText0=\"Grace, \\\"peace\\\" = love; ünd ∑\"",
                        "BookMarkText1=@@Invalid() C:\\\\notes\\\\",
                        "Communityname=\"The Assembly of \\\"Haifa\\\", Israel; = of \"",
                        "FontBold=-1",
                        "FontItalic=-1",
                        "FontName=DejaVu Sans",
                        "FontSize=14",
                        "ForeColor=0",
                        "IgnoreAccents=True",
                        "NoteHeight=1200",
                        "ParagraphsPerPage=10",
                        "ViewNote=False"});
    // Blanks around a number are dropped, so " 65280 " becomes 65280, and "+20" becomes 20. A font
    // name keeps its blanks and is therefore quoted. 99 and 70000 are refused, so
    // ParagraphsPerPage and NoteHeight are missing from the expected list and stand at 3 and 500.
    // The keys come back in the written spelling.
    QTest::newRow("odd forms") << QStringList{"Forecolor=255",
                                              "backcolor= 65280 ",
                                              "FONTNAME= Liberation Serif ",
                                              "fontsize=+20",
                                              "FontBold=0",
                                              "FontItalic=-1",
                                              "ParagraphsPerPage=99",
                                              "NoteHeight=70000",
                                              "viewnote=0",
                                              "ignoreaccents=true",
                                              "CommunityName=",
                                              "bookmarktext0=Faith",
                                              "BookMarkSection0=Hebrews",
                                              "BookMarkPage0=11",
                                              "BookMarkID0=42"}
                               << writtenFile(
                                      {"BackColor=65280", "BookMarkID0=42", "BookMarkPage0=11",
                                       "BookMarkSection0=Hebrews", "BookMarkText0=Faith",
                                       "Communityname=", "FontItalic=-1",
                                       "FontName=\" Liberation Serif \"", "FontSize=20",
                                       "ForeColor=255", "IgnoreAccents=True", "ViewNote=False"});
    // A run on an empty store still writes the full set of keys, with the defaults spelled out.
    QTest::newRow("nothing stored") << QStringList() << writtenFile({});
}

// Values travel through memory in their own types; what a run writes back is what the store
// held, in the spellings and text forms the write at exit uses.
void SettingsTest::aRunWritesTheFileItRead() {
    QFETCH(QStringList, stored);
    QFETCH(QByteArray, written);
    for (const QString& pair : stored)
        storeRaw(pair.section('=', 0, 0), pair.section('=', 1));
    Loaded loaded;
    loadSettings(loaded);
    // An empty result is what the test takes as success. The file is read straight afterwards with
    // no sync in between, so saveAll() must itself have brought the values to disk.
    QVERIFY(SettingsStore::saveAll(loaded.preferences, loaded.bookmarks).isEmpty());
    QCOMPARE(settingsFile(), written);
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class, for the test to link.
ORRINDEL_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
