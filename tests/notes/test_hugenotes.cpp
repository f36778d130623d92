// A huge paste into the note box: 5 MB in one line reaches the book; a note longer than the
// box takes is refused whole, with a message, and the note stays as it was.
#include "OpenWindow.h"
#include "TestEnv.h"

#include "MainWindowControls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>

namespace {
// The text goes in by Ctrl+V and so through the box's own handling of a paste. The cursor is put
// at the end first, so a note already there is added to and not split.
void pasteIntoNote(MainWindow* main, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    txtNote(main)->setFocus();
    txtNote(main)->moveCursor(QTextCursor::End);
    QTest::keyClick(txtNote(main), Qt::Key_V, Qt::ControlModifier);
}
} // namespace

// The running program is a member, so cleanup() can close it after every row, also when a failed
// check has left the test early.
class HugeNotesTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();
    void pastedHugeNoteReachesTheBook_data();
    void pastedHugeNoteReachesTheBook();
    void noteLongerThanTheBoxTakesIsRefused();

private:
    StartedProgram main;
};

void HugeNotesTest::cleanup() {
    main.reset();
}

void HugeNotesTest::pastedHugeNoteReachesTheBook_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    // Mended fault: this paste kept the window busy for minutes and never reached the book.
    const QString oneLine(5'000'000, 'x');
    QTest::newRow("5 MB on one line, nowhere to break it") << oneLine << oneLine;
    const QString line = QStringLiteral("eighty characters of words on a line, and then a line "
                                        "break after them, 80\n");
    // The division rounds down to whole lines, so the paste comes to 5 MB at most.
    const int lines = 5'000'000 / int(line.size());
    QString crLf = line;
    crLf.replace("\n", "\r\n");
    // The box hands on line ends as CR LF, so the stored note is longer than the pasted one by one
    // character per line.
    QTest::newRow("5 MB in lines") << line.repeated(lines) << crLf.repeated(lines);
}

void HugeNotesTest::pastedHugeNoteReachesTheBook() {
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString();
    main = startProgramOn(rows);
    QVERIFY(main);
    pasteIntoNote(main.get(), pasted);
    QCOMPARE(txtNote(main)->text().size(), stored.size());
    // Moving to the next section is what writes the note to the book.
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    // The size is compared before the text, so a note cut short fails with two plain numbers.
    QCOMPARE(storedNote(1000).toString().size(), stored.size());
    QCOMPARE(storedNote(1000).toString(), stored);
    QVERIFY(scriptedUi->messages.isEmpty());
}

void HugeNotesTest::noteLongerThanTheBoxTakesIsRefused() {
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString("kept as it was");
    main = startProgramOn(rows);
    QVERIFY(main);
    const qsizetype limit = txtNote(main)->maxLength();
    QVERIFY(limit > 5'000'000);
    // The paste alone would fit. With the 14 characters already there it comes to limit - 5 + 14,
    // which is 9 too many.
    pasteIntoNote(main.get(), QString(limit - 5, 'y'));
    QTRY_COMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(scriptedUi->messages.first().text,
             QStringLiteral("The note would be %L1 characters long, and a note holds at most %L2 "
                            "characters: nothing was added to it.")
                 .arg(limit - 5 + 14)
                 .arg(limit));
    QCOMPARE(scriptedUi->messages.first().icon, MsgIcon::Exclamation);
    QCOMPARE(txtNote(main)->text(), QString("kept as it was"));
    // Moving on would write any change still waiting, so the stored note shows that the refused
    // paste left nothing behind.
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    QCOMPARE(storedNote(1000), QVariant("kept as it was"));
}

ORRINDEL_TEST_MAIN(HugeNotesTest)
#include "test_hugenotes.moc"
