// The note history through real keys: an overwritten note comes back from Edit > "Note
// History...", and the history is a file of the program's own beside the book's folder.
#include "DesktopSession.h"

#include <QFile>
#include <QTest>

using namespace desktop;

class DesktopNoteHistoryTest : public DesktopTest {
    Q_OBJECT
private slots:
    void anOverwrittenNoteIsRestored();
};

void DesktopNoteHistoryTest::anOverwrittenNoteIsRestored() {
    QList<SectionRow> rows = simpleSections(4);
    rows[0].note = QString("The first thought");
    QVERIFY(startOn(rows));
    program().typeIntoNote(", then a second");
    QVERIFY(waitFor([&] { return program().note(1000) == "The first thought, then a second"; }));
    program().key("ctrl+shift+h");
    QVERIFY(program().waitForWindow("Note History"));
    QVERIFY(waitFor([&] { return program().activeCaption() == "Note History"; }));
    // The newest earlier version is chosen; Enter presses "Restore".
    program().key("Return");
    QVERIFY(program().waitForNoWindow("Note History"));
    QVERIFY(waitFor([&] { return program().note(1000) == "The first thought"; }));
    QVERIFY(QFile::exists(program().home() + "/.local/share/orrindel/history.sqlite"));
    // Opened again: the version just replaced is there, and Esc closes without a change.
    program().key("ctrl+shift+h");
    QVERIFY(program().waitForWindow("Note History"));
    QVERIFY(waitFor([&] { return program().activeCaption() == "Note History"; }));
    program().key("Escape");
    QVERIFY(program().waitForNoWindow("Note History"));
    QCOMPARE(program().note(1000), QString("The first thought"));
}

QTEST_GUILESS_MAIN(DesktopNoteHistoryTest)
#include "test_desktop_notehistory.moc"
