// The program's windows under a window manager: their titles, how each one closes, and what
// each one does when the reader activates another window of the program.
#include "DesktopSession.h"

#include <QTest>

using namespace desktop;

namespace {
// How a case opens a window from the main window: keys pressed there ("ctrl+o"), an access key
// ("alt+q" presses "&Query"), a menu's access key and the item's keys ("menu:b e"), or the
// first item of a menu clicked with the mouse ("click:5").
void open(ProgramRun& program, const QString& how) {
    if (how.startsWith("click:"))
        QVERIFY(program.clickFirstMenuItem(MenuTitle(how.mid(6).toInt())));
    else if (how.startsWith("menu:"))
        QVERIFY(program.chooseMenuItem(how.at(5), how.mid(7)));
    else if (how.startsWith("alt+"))
        program.accessKey(how.at(4));
    else
        program.key(how);
}

// Twelve sections, one per page, all of the writing Romans.
QList<SectionRow> twelvePages() {
    return simpleSections(12);
}

const QString FirstCaption = QStringLiteral("Orrindel - Section: Romans  pp.1-4");
} // namespace

class DesktopWindowsTest : public DesktopTest {
    Q_OBJECT
private slots:
    void dialogClosesByEscape_data();
    void dialogClosesByEscape();
    void dialogClosesByItsCloseBox_data();
    void dialogClosesByItsCloseBox();
    void clickOnTheMainWindowClosesTheBox_data();
    void clickOnTheMainWindowClosesTheBox();
    void clickOnTheMainWindowBringsTheDialogBack_data();
    void clickOnTheMainWindowBringsTheDialogBack();
    void twoReturningDialogsDoNotBounceTheActivation();
    void titleIsTheCaptionAlone_data();
    void titleIsTheCaptionAlone();
    void enterInTheTemporaryWindowCopies();

private:
    void prepare(ProgramRun& run) override;
    bool openAndWait(const QString& how, const QString& caption);
};

void DesktopWindowsTest::prepare(ProgramRun& run) {
    // One bookmark, so that the bookmarks dialog has one to edit.
    run.writeSettings({{"BookMarkText0", "Second page"},
                       {"BookMarkSection0", "Romans"},
                       {"BookMarkPage0", "2"},
                       {"BookMarkID0", "1010"}});
}

bool DesktopWindowsTest::openAndWait(const QString& how, const QString& caption) {
    open(program(), how);
    if (QTest::currentTestFailed())
        return false;
    if (!waitFor([&] { return program().activeCaption() == caption; })) {
        QTest::qFail(qPrintable("no active window \"" + caption + "\" after " + how + "; " +
                                program().visibleTitles().join(" | ")),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

// The windows with a cancel button (Esc), and how each is opened.
static void addDialogsWithCancelButton() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Temporary Window") << "ctrl+n"
                                      << "Temporary Window";
    QTest::newRow("Headers") << "ctrl+h"
                             << "All headers from current page onward (12 displayed)";
    QTest::newRow("Goto") << "F5"
                          << "Go to page...";
    QTest::newRow("Query") << "alt+q"
                           << "Query to view only certain paragraphs";
    QTest::newRow("Options") << "ctrl+o"
                             << "Options";
    QTest::newRow("Search Notes") << "ctrl+y"
                                  << "Search Notes";
    QTest::newRow("Add Bookmark") << "ctrl+a"
                                  << "Add BookMark to Section: Romans, page 1";
    QTest::newRow("About") << QString("click:%1").arg(HelpMenu) << "About...";
}

void DesktopWindowsTest::dialogClosesByEscape_data() {
    addDialogsWithCancelButton();
}

void DesktopWindowsTest::dialogClosesByEscape() {
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QVERIFY(startOn(twelvePages()));
    QVERIFY(openAndWait(how, caption));

    program().key("Escape");
    QVERIFY(program().waitForNoWindow(caption));
    QVERIFY(waitFor([&] { return program().activeCaption() == FirstCaption; }));
}

void DesktopWindowsTest::dialogClosesByItsCloseBox_data() {
    addDialogsWithCancelButton();
    QTest::newRow("Bookmarks") << "menu:b e"
                               << "Bookmarks";
    QTest::newRow("Feast wizard") << "menu:t f f Return"
                                  << "19-Day Feast Preparation Wizard";
}

void DesktopWindowsTest::dialogClosesByItsCloseBox() {
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QVERIFY(startOn(twelvePages()));
    QVERIFY(openAndWait(how, caption));

    program().clickCloseBox(program().windowCaptioned(caption));
    QVERIFY(program().waitForNoWindow(caption));
    QVERIFY(waitFor([&] { return program().activeCaption() == FirstCaption; }));
    QVERIFY(program().isRunning());
}

void DesktopWindowsTest::clickOnTheMainWindowClosesTheBox_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Options, by Ctrl+O") << "ctrl+o"
                                        << "Options";
    QTest::newRow("Options, from the menu") << QString("click:%1").arg(ToolsMenu) << "Options";
    QTest::newRow("About, from the menu") << QString("click:%1").arg(HelpMenu) << "About...";
}

void DesktopWindowsTest::clickOnTheMainWindowClosesTheBox() {
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QVERIFY(startOn(twelvePages()));
    QVERIFY(openAndWait(how, caption));

    // A click on the page text, far from the box in the middle of the screen.
    program().click(program().mainWindowPoint(300, 3000));
    QVERIFY(program().waitForNoWindow(caption));
    QVERIFY(waitFor([&] { return program().activeCaption() == FirstCaption; }));
}

void DesktopWindowsTest::clickOnTheMainWindowBringsTheDialogBack_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Query") << "alt+q"
                           << "Query to view only certain paragraphs";
    QTest::newRow("Headers") << "ctrl+h"
                             << "All headers from current page onward (12 displayed)";
    QTest::newRow("Goto") << "F5"
                          << "Go to page...";
}

void DesktopWindowsTest::clickOnTheMainWindowBringsTheDialogBack() {
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QVERIFY(startOn(twelvePages()));
    QVERIFY(openAndWait(how, caption));

    // A click on the page scroll bar's arrow: the main window takes it and turns the page.
    program().click(program().scrollBarRightArrow());
    QVERIFY(
        waitFor([&] { return program().mainCaption() == "Orrindel - Section: Romans  pp.2-5"; }));
    QVERIFY2(waitFor([&] { return program().activeCaption() == caption; }),
             qPrintable(program().describeWindows()));
    // Once back it stays in front, and one window of it is shown.
    QVERIFY(staysFalse([&] { return program().activeCaption() != caption; }));
    QCOMPARE(program().countCaptioned(caption), 1);
}

void DesktopWindowsTest::twoReturningDialogsDoNotBounceTheActivation() {
    QVERIFY(startOn(twelvePages()));
    QVERIFY(openAndWait("ctrl+h", "All headers from current page onward (12 displayed)"));

    // The click on "&Query" activates the main window (the headers come back) and opens the
    // query dialog: two windows that each come back to the front when another is activated.
    program().click(program().queryButtonPoint());
    QVERIFY(program().waitForWindow("Query to view only certain paragraphs"));
    QString settled;
    QVERIFY(waitFor(
        [&] {
            settled = program().activeCaption();
            return settled.startsWith("Query") || settled.startsWith("All headers");
        },
        5000));
    QVERIFY2(staysFalse([&] { return program().activeCaption() != settled; }, 2000),
             qPrintable(program().describeWindows()));
    QCOMPARE(program().countCaptioned("Query to view only certain paragraphs"), 1);
    QCOMPARE(program().countCaptioned("All headers from current page onward (12 displayed)"), 1);
}

void DesktopWindowsTest::titleIsTheCaptionAlone_data() {
    QTest::addColumn<bool>("withWriting");
    QTest::addColumn<QString>("how"); // empty: the main window itself
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << false << QString() << "Orrindel  pp.1-4";
    QTest::newRow("main window, with a writing")
        << true << QString() << "Orrindel - Section: Romans  pp.1-4";
    QTest::newRow("Options") << true << "ctrl+o"
                             << "Options";
    QTest::newRow("Temporary Window") << true << "ctrl+n"
                                      << "Temporary Window";
    QTest::newRow("Go to page") << true << "F5"
                                << "Go to page...";
    // Copy with nothing selected: "Please highlight some text first".
    QTest::newRow("message box") << true << "menu:e c"
                                 << "Orrindel";
}

// Titles used to carry " — Orrindel" after the caption, since the application's display name
// was appended to every one.
void DesktopWindowsTest::titleIsTheCaptionAlone() {
    QFETCH(bool, withWriting);
    QFETCH(QString, how);
    QFETCH(QString, title);
    QList<SectionRow> sections = twelvePages();
    if (!withWriting)
        for (SectionRow& s : sections)
            s.roman = QVariant();
    QVERIFY(startOn(sections));
    if (!how.isEmpty())
        open(program(), how);

    QVERIFY2(waitFor([&] { return program().visibleTitles().contains(title); }),
             qPrintable(program().visibleTitles().join(" | ")));
}

// Enter presses the default button "&Copy" (it used to start a new line in the text instead).
void DesktopWindowsTest::enterInTheTemporaryWindowCopies() {
    QVERIFY(startOn(simpleSections(5)));
    QVERIFY(openAndWait("ctrl+n", "Temporary Window"));

    program().accessKey('a'); // "Select &All"
    program().key("Return");
    const QString page =
        QStringLiteral("Section 1 text.\n\nSection 2 text.\n\nSection 3 text.\n\n");
    QVERIFY2(waitFor([&] { return program().clipboard().remove('\r') == page; }),
             qPrintable(program().clipboard()));
    QCOMPARE(program().activeCaption(), QString("Temporary Window"));
}

QTEST_GUILESS_MAIN(DesktopWindowsTest)
#include "test_desktop_windows.moc"
