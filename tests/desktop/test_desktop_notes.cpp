// The reader's notes and passages through real input: what survives the program being killed,
// the notes file, the notes of another copy of the book, and a copy that carries its source.
#include "DesktopSession.h"

#include <QFile>
#include <QTest>

#include <csignal>

using namespace desktop;

class DesktopNotesTest : public DesktopTest {
    Q_OBJECT
private slots:
    void noteSurvivesAKillSoonAfterTheLastKeystroke();
    void exportAllNotesWritesTheNotesFile();
    void importNotesTakesTheOtherCopysNotes();
    void copyWithReferenceAddsTheSource_data();
    void copyWithReferenceAddsTheSource();
};

void DesktopNotesTest::noteSurvivesAKillSoonAfterTheLastKeystroke() {
    QVERIFY(startOn(simpleSections(4)));
    program().typeIntoNote("typed, then killed");
    // The reader stops typing; nothing else happens before the kill, not even leaving the box:
    // the note is written by the pause alone.
    QVERIFY(waitFor([&] { return program().note(1000).trimmed() == "typed, then killed"; }));
    program().sendSignal(SIGKILL);
    QVERIFY(program().waitForExit());
    QVERIFY(program().crashed());
    QCOMPARE(program().note(1000).trimmed(), QString("typed, then killed"));
}

void DesktopNotesTest::exportAllNotesWritesTheNotesFile() {
    QList<SectionRow> rows = simpleSections(4);
    rows[1].note = QString("A note on the second");
    QVERIFY(startOn(rows));
    const QString path = program().home() + "/notes.txt";
    QVERIFY(program().chooseMenuItem('f', "n"));
    QVERIFY(program().waitForWindow("Export all notes"));
    program().typeText(path);
    program().key("Return");
    QVERIFY(waitFor([&] { return QFile(path).size() > 0; }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("Romans  p.2\r\nSection 2 text....\r\nA note on the second\r\n\r\n"));
}

void DesktopNotesTest::importNotesTakesTheOtherCopysNotes() {
    QVERIFY(startOn(simpleSections(4)));
    QList<SectionRow> older = simpleSections(4);
    older[0].note = QString("From the older copy");
    older[2].note = QString("Another one");
    const QString olderPath = writeBook(program().home() + "/older.mdb", older);
    QVERIFY(program().chooseMenuItem('f', "i"));
    QVERIFY(program().waitForWindow("Import notes from another book"));
    program().typeText(olderPath);
    program().key("Return");
    // "2 notes were taken from the other book."
    QVERIFY(program().waitForWindow("Orrindel"));
    program().key("Return");
    QVERIFY(program().waitForNoWindow("Orrindel"));
    QCOMPARE(program().note(1000), QString("From the older copy"));
    QCOMPARE(program().note(1020), QString("Another one"));
    // The note box shows the imported note of the section on screen: the export says so.
    program().typeIntoNote(" and more");
    program().key("ctrl+x");
    QVERIFY(program().waitForExit());
    QCOMPARE(program().note(1000), QString("From the older copy and more"));
}

void DesktopNotesTest::copyWithReferenceAddsTheSource_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Alt+E, R") << "menu";
    QTest::newRow("Ctrl+Shift+C") << "shortcut";
}

void DesktopNotesTest::copyWithReferenceAddsTheSource() {
    QFETCH(QString, how);
    QVERIFY(startOn(simpleSections(12)));
    program().click(program().findBoxPoint());
    program().typeText("Section 2");
    program().accessKey('n');
    QVERIFY(waitFor([&] { return program().mainCaption().contains("pp.2-5"); }));
    if (how == "menu")
        QVERIFY(program().chooseMenuItem('e', "r"));
    else
        program().key("ctrl+shift+c");
    const QString expected = QString::fromUtf8("Section 2\n\u2014 Romans, Orrindel p.2");
    QVERIFY2(waitFor([&] { return program().clipboard() == expected; }),
             qPrintable(program().clipboard()));
}

QTEST_GUILESS_MAIN(DesktopNotesTest)
#include "test_desktop_notes.moc"
