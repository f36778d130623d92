// The main window's menus, chosen from the menus themselves with real keys and clicks: every
// window they open opens and stays open, every command does what it names.
#include "DesktopSession.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace desktop;

namespace {
// Twelve sections, one per page: the first page of three sections reads "pp.1-4".
QList<SectionRow> twelvePages() {
    return simpleSections(12);
}

const QString FirstCaption = QStringLiteral("Orrindel - Section: Romans  pp.1-4");
} // namespace

class DesktopMenusTest : public DesktopTest {
    Q_OBJECT
private slots:
    void windowOpensFromItsMenuAndStays_data();
    void windowOpensFromItsMenuAndStays();
    void sectionsPerPageSetsTheCaptionsRange_data();
    void sectionsPerPageSetsTheCaptionsRange();
    void fontSizeIsKeptAtExit_data();
    void fontSizeIsKeptAtExit();
    void noteWindowIsKeptAtExit_data();
    void noteWindowIsKeptAtExit();
    void exportWritesThePageThroughTheSaveDialog();
    void exportAsksBeforeWritingOverAFile_data();
    void exportAsksBeforeWritingOverAFile();
    void saveDialogBrowsesAnyFolder_data();
    void saveDialogBrowsesAnyFolder();
    void copyPutsTheSelectedTextOnTheClipboard_data();
    void copyPutsTheSelectedTextOnTheClipboard();
    void exitEndsTheProgramAndSavesTheSettings();
    void bookmarkItemGoesToItsSection();
    void menuOpensByItsAccessKey_data();
    void menuOpensByItsAccessKey();

private:
    // Chooses an item: by the menu's access key when `menuKey` is set, else by a click on
    // the title of menu `title`; then `itemKeys`, or a click on the first item for "click".
    bool choose(QChar menuKey, MenuTitle title, const QString& itemKeys);
};

bool DesktopMenusTest::choose(QChar menuKey, MenuTitle title, const QString& itemKeys) {
    if (itemKeys == "click") // the menu's first item, clicked
        return program().clickFirstMenuItem(title);
    return menuKey.isNull() ? program().chooseMenuItemByMouse(title, itemKeys)
                            : program().chooseMenuItem(menuKey, itemKeys);
}

void DesktopMenusTest::windowOpensFromItsMenuAndStays_data() {
    QTest::addColumn<QChar>("menuKey"); // none: the menu is opened with the mouse
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("itemKeys");
    QTest::addColumn<QString>("caption");

    // File and Help by the mouse here; their access keys, which buttons of the window share
    // ("&First", "&Headers"), have a case of their own (menuOpensByItsAccessKey).
    QTest::newRow("File > Print") << QChar() << int(FileMenu) << "p"
                                  << "Print";
    QTest::newRow("File > Export to Text File") << QChar() << int(FileMenu) << "e"
                                                << "Save current page as text";
    QTest::newRow("View > This text in new window") << QChar('v') << int(ViewMenu) << "t"
                                                    << "Temporary Window";
    QTest::newRow("View > This text in new window, by mouse") << QChar() << int(ViewMenu) << "t"
                                                              << "Temporary Window";
    QTest::newRow("View > Headers Index") << QChar('v') << int(ViewMenu) << "h"
                                          << "All headers from current page onward (12 displayed)";
    // "&Find Your Note..." and "&Feast Preparation Wizard..." share F: each F moves to the
    // next of them and Enter chooses it.
    QTest::newRow("Tools > Find Your Note") << QChar('t') << int(ToolsMenu) << "f Return"
                                            << "Search Notes";
    QTest::newRow("Tools > Goto Page") << QChar('t') << int(ToolsMenu) << "g"
                                       << "Go to page...";
    QTest::newRow("Tools > Goto Page, by mouse") << QChar() << int(ToolsMenu) << "g"
                                                 << "Go to page...";
    QTest::newRow("Tools > Feast Preparation Wizard")
        << QChar('t') << int(ToolsMenu) << "f f Return"
        << "19-Day Feast Preparation Wizard";
    QTest::newRow("BookMark > Add Bookmark") << QChar('b') << int(BookMarkMenu) << "a"
                                             << "Add BookMark to Section: Romans, page 1";
    QTest::newRow("BookMark > Edit/Remove BookMarks") << QChar('b') << int(BookMarkMenu) << "e"
                                                      << "Bookmarks";
    // Options and About close when another window of the program becomes active; the
    // activation that settles on the main window as the menu closes is not one. (They used to
    // take it for one and close at once: a click on their menu items showed nothing.)
    QTest::newRow("Tools > Options") << QChar('t') << int(ToolsMenu) << "o"
                                     << "Options";
    QTest::newRow("Tools > Options, clicked") << QChar() << int(ToolsMenu) << "click"
                                              << "Options";
    QTest::newRow("Help > About, clicked") << QChar() << int(HelpMenu) << "click"
                                           << "About...";
    QTest::newRow("Help > About, by its access key") << QChar() << int(HelpMenu) << "a"
                                                     << "About...";
}

void DesktopMenusTest::windowOpensFromItsMenuAndStays() {
    QFETCH(QChar, menuKey);
    QFETCH(int, title);
    QFETCH(QString, itemKeys);
    QFETCH(QString, caption);
    // One bookmark, so that the bookmarks dialog has one to edit.
    program().writeSettings({{"BookMarkText0", "Second page"},
                             {"BookMarkSection0", "Romans"},
                             {"BookMarkPage0", "2"},
                             {"BookMarkID0", "1010"}});
    QVERIFY(startOn(twelvePages()));

    QVERIFY(choose(menuKey, MenuTitle(title), itemKeys));
    QVERIFY2(program().waitForWindow(caption), qPrintable(program().visibleTitles().join(" | ")));
    QVERIFY(waitFor([&] { return program().activeCaption() == caption; }));
    // It stays: the activation that settles after the menu closes does not close it.
    QVERIFY(staysFalse([&] { return program().windowCaptioned(caption) == 0; }));
    QCOMPARE(program().activeCaption(), caption);
    QCOMPARE(program().mainCaption(), FirstCaption);
}

void DesktopMenusTest::sectionsPerPageSetsTheCaptionsRange_data() {
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("caption");
    // The range ends on the page of the section after the last one shown.
    QTest::newRow("1") << 1 << "Orrindel - Section: Romans  pp.1-2";
    QTest::newRow("2") << 2 << "Orrindel - Section: Romans  pp.1-3";
    QTest::newRow("5") << 5 << "Orrindel - Section: Romans  pp.1-6";
    QTest::newRow("10") << 10 << "Orrindel - Section: Romans  pp.1-11";
}

void DesktopMenusTest::sectionsPerPageSetsTheCaptionsRange() {
    QFETCH(int, sections);
    QFETCH(QString, caption);
    QVERIFY(startOn(twelvePages()));

    // View > "&Sections per page" opens on "1"; Down walks to the number wanted.
    QString keys = QStringLiteral("s");
    for (int k = 1; k < sections; ++k)
        keys += QStringLiteral(" Down");
    QVERIFY(program().chooseMenuItem('v', keys + " Return"));
    QVERIFY2(waitFor([&] { return program().mainCaption() == caption; }),
             qPrintable(program().mainTitle()));

    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    QCOMPARE(program().setting("ParagraphsPerPage"), QString::number(sections));
}

void DesktopMenusTest::fontSizeIsKeptAtExit_data() {
    QTest::addColumn<QString>("itemKey");
    QTest::addColumn<QString>("points");
    QTest::newRow("Small") << "s"
                           << "10";
    QTest::newRow("Medium") << "m"
                            << "14";
    QTest::newRow("Large") << "l"
                           << "17";
    QTest::newRow("Extra Large") << "e"
                                 << "24";
    QTest::newRow("Really too large") << "r"
                                      << "30";
}

void DesktopMenusTest::fontSizeIsKeptAtExit() {
    QFETCH(QString, itemKey);
    QFETCH(QString, points);
    QVERIFY(startOn(twelvePages()));

    QVERIFY(program().chooseMenuItem('v', "f " + itemKey));
    // The page is drawn again from the same section.
    QVERIFY(staysFalse([&] { return program().mainCaption() != FirstCaption; }, 500));
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    QCOMPARE(program().setting("FontSize"), points);
}

void DesktopMenusTest::noteWindowIsKeptAtExit_data() {
    QTest::addColumn<int>("toggles");
    QTest::addColumn<QString>("viewNote");
    QTest::newRow("hidden") << 1 << "False";
    QTest::newRow("hidden and shown again") << 2 << "True";
}

void DesktopMenusTest::noteWindowIsKeptAtExit() {
    QFETCH(int, toggles);
    QFETCH(QString, viewNote);
    QVERIFY(startOn(twelvePages()));

    for (int i = 0; i < toggles; ++i) {
        QVERIFY(program().chooseMenuItem('v', "n"));
        QVERIFY(waitFor([&] { return !program().popupMenuOpen(); }));
    }
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    QCOMPARE(program().setting("ViewNote"), viewNote);
}

void DesktopMenusTest::exportWritesThePageThroughTheSaveDialog() {
    QVERIFY(startOn(simpleSections(5)));
    const QString path = program().home() + "/page.txt";

    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "e"));
    QVERIFY(program().waitForWindow("Save current page as text"));
    program().typeText(path);
    program().key("Return");
    QVERIFY(program().waitForNoWindow("Save current page as text"));
    QVERIFY(waitFor([&] { return QFile(path).size() > 0; }));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The caption, the page of three sections, and no note part for an empty note.
    QCOMPARE(file.readAll(), QByteArray("Orrindel - Section: Romans  pp.1-4\r\n\r\n"
                                        "Section 1 text.\r\n\r\nSection 2 text.\r\n\r\n"
                                        "Section 3 text.\r\n\r\n\r\n\r\n"));
}

void DesktopMenusTest::exportAsksBeforeWritingOverAFile_data() {
    QTest::addColumn<QChar>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes") << QChar('y') << true;
    QTest::newRow("No") << QChar('n') << false;
}

void DesktopMenusTest::exportAsksBeforeWritingOverAFile() {
    QFETCH(QChar, answer);
    QFETCH(bool, written);
    QVERIFY(startOn(simpleSections(5)));
    const QString path = program().home() + "/page.txt";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept\r\n");
    }

    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "e"));
    QVERIFY(program().waitForWindow("Save current page as text"));
    program().typeText(path);
    program().key("Return");
    // "File Exists. Overwrite it?", answered with the access key of "&Yes" or "&No".
    QVERIFY(program().waitForWindow("Orrindel"));
    program().accessKey(answer);
    QVERIFY(program().waitForNoWindow("Save current page as text"));
    QVERIFY(program().waitForNoWindow("Orrindel"));
    const auto bytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    if (written)
        QVERIFY2(
            waitFor([&] { return bytes().startsWith("Orrindel - Section: Romans  pp.1-4\r\n"); }),
            bytes().constData());
    else
        QCOMPARE(bytes(), QByteArray("kept\r\n"));
}

void DesktopMenusTest::saveDialogBrowsesAnyFolder_data() {
    QTest::addColumn<QString>("folder"); // relative: in the home
    QTest::newRow("/proc") << "/proc";
    QTest::newRow("a folder holding a named pipe") << "pipes";
}

// Qt's file dialog guessed icons from the files' contents, and reading /proc/kmsg or a named
// pipe blocked the whole program.
void DesktopMenusTest::saveDialogBrowsesAnyFolder() {
    QFETCH(QString, folder);
    program().writeBook(simpleSections(5));
    if (!folder.startsWith('/')) {
        folder = program().home() + '/' + folder;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::mkfifo(QFile::encodeName(folder + "/queue.txt").constData(), 0600) == 0);
    }
    QVERIFY(program().start());
    const QString path = program().home() + "/page.txt";

    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "e"));
    QVERIFY(program().waitForWindow("Save current page as text"));
    // Typing the folder shows it (Enter goes to the name completer's list, or into the folder).
    program().typeText(folder + '/');
    program().key("Return");
    // Still answering: the file name typed next, over what the box holds, is saved.
    program().key("ctrl+a");
    program().typeText(path);
    program().key("Return");
    QVERIFY(program().waitForNoWindow("Save current page as text"));
    QVERIFY(waitFor([&] { return QFile(path).size() > 0; }));
    QVERIFY(program().isRunning());
}

void DesktopMenusTest::copyPutsTheSelectedTextOnTheClipboard_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("Alt+E, C") << false;
    QTest::newRow("a click on Edit, a click on Copy") << true;
}

void DesktopMenusTest::copyPutsTheSelectedTextOnTheClipboard() {
    QFETCH(bool, byMouse);
    QVERIFY(startOn(twelvePages()));

    // "&Next" finds the text and selects it on the page it shows.
    program().click(program().findBoxPoint());
    program().typeText("Section 2");
    program().accessKey('n');
    QVERIFY(waitFor([&] { return program().mainCaption().contains("pp.2-5"); }));
    if (byMouse)
        QVERIFY(program().clickFirstMenuItem(EditMenu));
    else
        QVERIFY(program().chooseMenuItem('e', "c"));
    QVERIFY2(waitFor([&] { return program().clipboard() == "Section 2"; }),
             qPrintable(program().clipboard()));
}

void DesktopMenusTest::exitEndsTheProgramAndSavesTheSettings() {
    QVERIFY(startOn(twelvePages()));
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    QVERIFY(!program().crashed());
    QCOMPARE(program().exitCode(), 0);
    QCOMPARE(program().setting("ParagraphsPerPage"), QString("3"));
    QCOMPARE(program().setting("ViewNote"), QString("True"));
}

void DesktopMenusTest::bookmarkItemGoesToItsSection() {
    program().writeSettings({{"BookMarkText0", "Second page"},
                             {"BookMarkSection0", "Romans"},
                             {"BookMarkPage0", "2"},
                             {"BookMarkID0", "1010"}});
    QVERIFY(startOn(twelvePages()));
    // The menu opens on "&Add Bookmark"; the bookmark is the item after "&Edit/Remove".
    QVERIFY(program().chooseMenuItem('b', "Down Down Return"));
    QVERIFY2(
        waitFor([&] { return program().mainCaption() == "Orrindel - Section: Romans  pp.2-5"; }),
        qPrintable(program().mainCaption()));
}

void DesktopMenusTest::menuOpensByItsAccessKey_data() {
    QTest::addColumn<QChar>("letter");
    for (const char* menu : {"File", "Edit", "View", "Tools", "BookMark", "Help"})
        QTest::newRow(menu) << QChar(QLatin1Char(menu[0])).toLower();
}

// Each press of Alt with a menu's letter opens that menu, the first press too. File and Help
// share their letters with the buttons "&First" and "&Headers"; the menus go first.
void DesktopMenusTest::menuOpensByItsAccessKey() {
    QFETCH(QChar, letter);
    QVERIFY(startOn(twelvePages()));
    for (int press = 1; press <= 3; ++press) {
        QVERIFY2(program().openMenuByAccessKey(letter), qPrintable(QString::number(press)));
        program().key("Escape");
        program().key("Escape");
        QVERIFY(waitFor([&] { return !program().popupMenuOpen(); }));
    }
    QCOMPARE(program().activeCaption(), FirstCaption);
}

QTEST_GUILESS_MAIN(DesktopMenusTest)
#include "test_desktop_menus.moc"
