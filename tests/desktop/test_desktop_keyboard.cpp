// The main window by the keyboard alone, with real keys: Tab walks every control forwards and
// Shift+Tab backwards without changing any note; the note box and then the bar are the last
// stops. And the note pane as the settings file has it at the start.
#include "DesktopSession.h"

#include <QTest>

using namespace desktop;

namespace {
// The tab stops of the main window with the note pane shown, from the find box on: the find
// box, the match options, the four find buttons, the data control, the scroll bar, the two
// query buttons, the section list, "Headers", the page, the note box and the bar.
constexpr int TabStops = 15;
constexpr int NoteBoxStop = 13; // Tabs from the find box to the note box

void pressTimes(ProgramRun& run, const QString& key, int times) {
    for (int i = 0; i < times; ++i)
        run.key(key);
}
} // namespace

class DesktopKeyboardTest : public DesktopTest {
    Q_OBJECT
private slots:
    void tabWalksEveryControlAndChangesNoNote();
    void noteBoxAndBarAreTheLastStops();
    void notePaneFollowsTheSettingAtStart();
};

// Mended fault: Tab in the note box typed a tab character, which was saved into the book.
void DesktopKeyboardTest::tabWalksEveryControlAndChangesNoNote() {
    QList<SectionRow> rows = simpleSections(6);
    for (SectionRow& row : rows)
        row.note = QStringLiteral("note of %1").arg(row.id);
    QVERIFY(startOn(rows));
    // Twice round forwards, then twice round backwards, from the find box.
    pressTimes(program(), "Tab", 2 * TabStops);
    pressTimes(program(), "shift+Tab", 2 * TabStops);
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    for (const SectionRow& row : rows)
        QCOMPARE(program().note(row.id), row.note.toString());
}

// Forwards, the note box comes after the page and the bar after it, then the find box again;
// backwards from the find box, the bar and then the note box.
void DesktopKeyboardTest::noteBoxAndBarAreTheLastStops() {
    QVERIFY(startOn(simpleSections(12)));
    const QString firstCaption = program().mainCaption();
    pressTimes(program(), "Tab", NoteBoxStop);
    program().typeText("forwards");
    // On past the bar to the find box: a find there moves the page.
    pressTimes(program(), "Tab", TabStops - NoteBoxStop);
    program().typeText("Section 11");
    program().key("Return");
    QVERIFY(waitFor([&] { return program().mainCaption() != firstCaption; }));
    QCOMPARE(program().note(1000), QString("forwards"));

    // Back from the find box (the find gave the page the focus): the bar, then the note box of
    // the section the find reached.
    program().click(program().findBoxPoint());
    program().key("shift+Tab");
    program().key("shift+Tab");
    program().typeText("backwards");
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    QCOMPARE(program().note(1100), QString("backwards"));
}

// The settings file's ViewNote at the start: False leaves the note box out of sight (a click
// where it would be goes to the page), True shows it; a restart follows each.
void DesktopKeyboardTest::notePaneFollowsTheSettingAtStart() {
    program().writeSettings({{"ViewNote", "False"}});
    QVERIFY(startOn(simpleSections(4)));
    program().typeIntoNote("not in a note");
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    QCOMPARE(program().note(1000), QString());
    QCOMPARE(program().setting("ViewNote"), QString("False"));

    std::unique_ptr<ProgramRun> again = program().anotherStart();
    again->writeSettings({{"ViewNote", "True"}});
    QVERIFY2(again->start(), qPrintable(again->error()));
    again->typeIntoNote("in the note");
    QVERIFY(again->chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(again->waitForExit());
    // The click into the empty box gave it its single space first.
    QCOMPARE(again->note(1000).trimmed(), QString("in the note"));
    QCOMPARE(again->setting("ViewNote"), QString("True"));
}

QTEST_GUILESS_MAIN(DesktopKeyboardTest)
#include "test_desktop_keyboard.moc"
