/*
 * Runs a started main window through keys, clicks, menu items and direct calls, and checks what
 * becomes of the reader's notes. A test starts the program on sample rows, types into the note
 * box, leaves the record or closes the window, and then compares the stored note, by record ID,
 * with what was typed. Messages shown meanwhile collect in scriptedUi, so tests clear it before a
 * step whose messages they count. Further tests cover the bar that sizes the note pane and the
 * note search dialog. The running program lives in one member, which is released after each test.
 */
#include "NamedChild.h"
#include "OpenWindow.h"
#include "ReaderMessages.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "bookmarks/BookmarksFeature.h"
#include "feast/FeastWizard.h"
#include "platform/Sqlite.h"
#include "platform/Twips.h"
#include "reading/UnsavedNotes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {
// Gives the ID of the record the book stands on now. Tests use it to see whether an action moved
// the window: the sample rows begin at 1000 and go up by ten, so one step on from the start is
// 1010.
qint64 currentId(MainWindow* main) {
    return main->book().field("ID").toLongLong();
}

// The reader's typing, any character: replaces the whole note.
void typeNote(MainWindow* main, const QString& text) {
    // With the old text selected, the first character typed replaces it. An empty text sends no
    // key at all and so leaves the old note in place.
    txtNote(main)->selectAll();
    // The character travels as the event's text and not as a key code, so accented letters and the
    // euro sign can be typed as well.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, txtNote(main), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

// Builds the event by hand so a test can set the button that changed and the buttons held down
// separately. The height is in twips, measured from the top of the bar.
void sendBarMouse(MainWindow* main, QEvent::Type type, double yTwips, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
    // The point is relative to where the bar is now. Once a drag has moved the bar, the same
    // yTwips means another place on the screen.
    const QPointF local(5, Twips::toPixelsY(yTwips));
    QMouseEvent event(type, local, cmdBar(main)->mapToGlobal(local), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the caller can check the result on its
    // next line and the event may live on the stack.
    QApplication::sendEvent(cmdBar(main), &event);
}

// Converts from whole pixels, so the result can differ from a height kept in twips by up to about
// a pixel, 15 twips at 96 dpi.
double frameHeightTwips(MainWindow* main) {
    return Twips::fromPixelsY(famHidden(main)->height());
}

// Looks the dialog up by object name among the window's descendants. The result is null once the
// dialog is destroyed, which is how a test sees that it has closed.
QDialog* noteSearch(MainWindow* main) {
    return main->findChild<QDialog*>("frmNoteSearch");
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once per row.
class NotesTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();

    void editedNoteIsStoredWhenItsRecordIsLeft_data();
    void editedNoteIsStoredWhenItsRecordIsLeft();
    void editedNoteIsStoredAtExit();
    void untouchedNoteIsNotWritten();
    void clearedNoteIsStoredAsOneSpace_data();
    void clearedNoteIsStoredAsOneSpace();
    void noteTextComesBackUnchanged();
    void lockedBookTellsTheReaderTheNoteWasNotSaved();
    void noteThatCouldNotBeSavedIsKept();

    void noteWindowToggleKeepsTheHeight();
    void splitterRelease_data();
    void splitterRelease();

    void noteSearchWindow();
    void noteSearchFindsAndSelects();
    void noteSearchEnterPressesTheFocusedButton();
    void noteSearchApostropheAndEmptyText();
    void noteSearchUnderAQuery();
    void noteSearchErrorClosesTheDialog();
    void findYourNoteTurnsTheNotePaneOn();

private:
    // A member and not a local, because a failed QVERIFY returns from the test at once; the
    // program is then still released in cleanup.
    StartedProgram main;
};

// Qt Test calls this by name after each test function and each data row, also after a failure, so
// the next start does not meet a program still running.
void NotesTest::cleanup() {
    main.reset();
}

// Each row names one way of leaving a record. The string picks the branch in the test; a string
// without a branch would leave the record where it is and fail the ID check at the end.
void NotesTest::editedNoteIsStoredWhenItsRecordIsLeft_data() {
    QTest::addColumn<QString>("move");
    QTest::newRow("next arrow") << "next";
    QTest::newRow("last arrow") << "last";
    QTest::newRow("find in text") << "find";
    QTest::newRow("failed find, then next arrow") << "failedFind";
    QTest::newRow("scroll bar page") << "page";
    QTest::newRow("bookmark jump") << "bookmark";
    QTest::newRow("section combo") << "combo";
    QTest::newRow("headers jump") << "headers";
    QTest::newRow("note search") << "noteSearch";
    QTest::newRow("query") << "query";
    QTest::newRow("UnQuery") << "unquery";
    QTest::newRow("query that finds nothing") << "emptyQuery";
    QTest::newRow("redraws, then next arrow") << "redraw";
    QTest::newRow("Feast wizard search, then next arrow") << "feast";
}

// Types a note, leaves the record by the way the row names, and then checks the stored text, the
// messages and the box. The checks after the branches are shared, so a new way needs a row and a
// branch only.
void NotesTest::editedNoteIsStoredWhenItsRecordIsLeft() {
    QFETCH(QString, move);
    // Eight rows have the IDs 1000 to 1070. The section combo needs the name "Titus" in row 5, and
    // the note search needs the text in row 6.
    QList<SectionRow> rows = simpleSections(8);
    rows[5].roman = QString("Titus");
    rows[6].note = QString("find me");
    main = startProgramOn(rows);
    QVERIFY(main);
    Recordset& book = main->book();
    // UnQuery needs a query to undo, so this one is in force before the note is typed. Set after
    // typing, the query itself would be the move under test.
    if (move == "unquery") {
        book.setRecordSource("SELECT * FROM tblMain WHERE page >= 3");
        book.refresh();
        main.parts().session().setQueryActive(true);
    }
    // Read after the query above, which can change the current record; the stored note is looked
    // up under this ID at the end.
    const qint64 editedId = currentId(main.get());
    scriptedUi->clear();

    typeNote(main.get(), "My first note");
    if (move == "next") {
        QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    } else if (move == "last") {
        QTest::mouseClick(datMain(main)->lastButton(), Qt::LeftButton);
    } else if (move == "find") {
        txtFind(main)->setText("Section 7");
        QTest::mouseClick(cmdFind(main, 0), Qt::LeftButton);
    } else if (move == "failedFind") {
        txtFind(main)->setText("nowhere in the book");
        QTest::mouseClick(cmdFind(main, 0), Qt::LeftButton);
        // The record stays, and so does what the reader typed.
        QCOMPARE(currentId(main.get()), editedId);
        QCOMPARE(txtNote(main)->text(), QString("My first note"));
        QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    } else if (move == "page") {
        hsbMain(main)->setValue(5);
    } else if (move == "bookmark") {
        // 1070 is the last of the eight rows. The menu is refreshed after the slot is filled and
        // before its item is triggered; bookmark 0 is reached through item 3.
        main.parts().bookmarks()[0].text = "a bookmark";
        main.parts().bookmarks()[0].id = 1070;
        main.parts().bookmarksFeature().refreshMenu();
        action(main.get(), "mnuBookMark(3)")->trigger();
    } else if (move == "combo") {
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the next line emits it by hand.
        cmbGoto(main)->setCurrentIndex(cmbGoto(main)->findText("Titus"));
        emit cmbGoto(main)->activated(cmbGoto(main)->currentIndex());
    } else if (move == "headers") {
        mnuView(main, 1)->trigger();
        QDialog* headers = openWindow<QDialog>(main.get(), "frmHeaders");
        QVERIFY(headers);
        child<QListWidget>(headers, "lstAll")->setCurrentRow(3);
        child<QPushButton>(headers, "cmdOk")->click();
    } else if (move == "noteSearch") {
        mnuTools(main, 3)->trigger();
        child<QLineEdit>(noteSearch(main.get()), "txtNoteSearch")->setText("find me");
        child<QPushButton>(noteSearch(main.get()), "cmdNoteSearch", 0)->click();
    } else if (move == "query") {
        // Unlike the UnQuery row, here the query comes after typing and is itself what takes the
        // first section away.
        book.setRecordSource("SELECT * FROM tblMain WHERE page >= 3");
        book.refresh();
    } else if (move == "redraw") {
        // A new number of sections per page and a new font size redraw the same section:
        // what the reader typed and the caret stay.
        txtNote(main)->select(3, 0);
        // The order matters: the redraws must leave text and caret alone, and only the arrow click
        // further down may write the note.
        mnuPara(main, 5)->trigger();
        mnuFont(main, 1)->trigger();
        // Five hits of "text." show that the page really was drawn again with five sections;
        // without this the next two checks could pass with nothing redrawn.
        QCOMPARE(txtMain(main)->text().count("text."), 5);
        QCOMPARE(txtNote(main)->text(), QString("My first note"));
        QCOMPARE(txtNote(main)->selStart(), 3);
        QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    } else if (move == "feast") {
        // The wizard searches the same book file with a record set of its own.
        mnuTools(main, 6)->trigger();
        // A QPointer turns null when its object is destroyed, so the test can wait below for the
        // wizard to be gone without holding a dangling pointer.
        QPointer<FeastWizard> wizard = main->findChild<FeastWizard*>();
        QVERIFY(wizard);
        child<QLineEdit>(wizard, "txtConcept")->setText("Section");
        QVERIFY(wizard->findWritings());
        wizard->close();
        QTRY_VERIFY(!wizard);
        QCOMPARE(currentId(main.get()), editedId);
        QCOMPARE(txtNote(main)->text(), QString("My first note"));
        QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    } else if (move == "unquery") {
        QTest::mouseClick(cmdQuery(main, 1), Qt::LeftButton);
        // All eight rows are back, so the query is really undone and the note was saved on the
        // way.
        QCOMPARE(book.recordCount(), 8);
    } else if (move == "emptyQuery") {
        book.setRecordSource("SELECT * FROM tblMain WHERE page = 999");
        book.refresh();
    }
    // A query that finds nothing leaves no other record to stand on, so the ID comparison is
    // waived for that row. The stored note is still checked.
    QVERIFY(currentId(main.get()) != editedId || move == "emptyQuery");
    QCOMPARE(storedNote(editedId), QVariant("My first note"));
    // Only messages about a note count as failures here. The failed find puts up a message of its
    // own, which is expected.
    for (const ShownMessage& m : scriptedUi->messages)
        QVERIFY2(!m.text.startsWith("Your note"), qPrintable(m.text));
    // The box shows the note of the record that is current now.
    QCOMPARE(txtNote(main)->text(), storedNote(currentId(main.get())).toString());
}

// Closes the window with the note still pending and no move made, so the closing itself has to
// write it.
void NotesTest::editedNoteIsStoredAtExit() {
    main = startProgramOn(simpleSections(4));
    QVERIFY(main);
    // Away from the first record, so the check on 1010 also shows that the note goes to the
    // current record.
    main->book().moveNext();
    // Dialogs left open do not stand in the way.
    mnuTools(main, 3)->trigger();
    mnuTools(main, 1)->trigger();
    typeNote(main.get(), "Written when the program ends");
    main->close();
    QCOMPARE(storedNote(1010), QVariant("Written when the program ends"));
    QVERIFY(scriptedUi->messages.isEmpty());
}

// A stored Null and an empty text look the same in the box. Passing over the record twice and
// closing must leave the Null as it was and not turn it into an empty text or a space.
void NotesTest::untouchedNoteIsNotWritten() {
    QList<SectionRow> rows = simpleSections(3);
    // An invalid QVariant stands for Null in the sample rows, and storedNote gives the same back
    // at the end.
    rows[0].note = QVariant();
    main = startProgramOn(rows);
    QVERIFY(main);
    QCOMPARE(txtNote(main)->text(), QString()); // Null shows as an empty box
    main->book().moveNext();
    main->book().moveFirst();
    main->close();
    QCOMPARE(storedNote(1000), QVariant());
}

// The first two rows put the space into the box before the record is left. In the third the box is
// still empty when the arrow is clicked, and the space must be stored all the same.
void NotesTest::clearedNoteIsStoredAsOneSpace_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("focus leaves the box") << "focus";
    QTest::newRow("mouse click in the box") << "mouse";
    QTest::newRow("a move that never passes through the guard") << "move";
}

void NotesTest::clearedNoteIsStoredAsOneSpace() {
    QFETCH(QString, how);
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString("an old note");
    main = startProgramOn(rows);
    QVERIFY(main);
    // The box needs the focus first, or giving it to the find box later would not count as leaving
    // the note.
    txtNote(main)->setFocus();
    QCOMPARE(txtNote(main)->text(), QString("an old note"));

    txtNote(main)->selectAll();
    QTest::keyClick(txtNote(main), Qt::Key_Delete);
    QCOMPARE(txtNote(main)->text(), QString());
    if (how == "focus") {
        txtFind(main)->setFocus();
        // Waits, as the change of focus may be handled only once the event loop runs; the mouse
        // row can compare at once.
        QTRY_COMPARE(txtNote(main)->text(), QString(" "));
    } else if (how == "mouse") {
        QTest::mouseClick(txtNote(main)->viewport(), Qt::LeftButton);
        QCOMPARE(txtNote(main)->text(), QString(" "));
    }
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    QCOMPARE(storedNote(1000), QVariant(" "));
}

// Takes one note through box, book and box again. It holds what is easily damaged on the way:
// markup characters, both kinds of quotes, letters beyond ASCII and a line break.
void NotesTest::noteTextComesBackUnchanged() {
    main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    const QString typed = QString::fromUtf8("Tom & Jerry <b>bold</b> \"double\" 'single' caf\u00e9 "
                                            "na\u00efve \u2013 \u20ac");
    typeNote(main.get(), typed);
    QTest::keyClick(txtNote(main), Qt::Key_Return);
    QTest::keyClicks(txtNote(main), "second line");
    // The Return key is one keystroke but comes back from the box as "\r\n", and the book must
    // hold the same two characters.
    const QString expected = typed + "\r\nsecond line";
    QCOMPARE(txtNote(main)->text(), expected);

    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    QCOMPARE(storedNote(1000), QVariant(expected));
    // Going forward and back makes the box load the note anew, so this checks reading as well as
    // writing.
    QTest::mouseClick(datMain(main)->previousButton(), Qt::LeftButton);
    QCOMPARE(txtNote(main)->text(), expected);
}

// Goes through four moments with the book locked: a move, a redraw, a search and the exit. The
// current record passes from 1000 to 1010 and then to 1020, and the lock is lifted once in
// between.
void NotesTest::lockedBookTellsTheReaderTheNoteWasNotSaved() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    // Another connection holds the write lock: every write of the program fails, also as
    // root, where file modes would not stop it. Reading still works.
    SqliteDatabase other(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. It is held until the ROLLBACK.
    other.exec("BEGIN IMMEDIATE");
    const QString prefix = "Your note could not be saved:\r\n\r\n";
    // Checks for exactly one report and then clears the list for the next step. A failed check
    // returns from the lambda only: the test is marked as failed but runs on, with the messages
    // left in the list.
    auto toldOnce = [&] {
        QCOMPARE(scriptedUi->messages.size(), 1);
        const ShownMessage& m = scriptedUi->messages[0];
        QVERIFY2(m.text.startsWith(prefix), qPrintable(m.text));
        QVERIFY2(m.text.size() > prefix.size(), "the message gives the reason");
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        scriptedUi->clear();
    };

    // A mended fault: a note that cannot be saved is reported, never dropped silently.
    typeNote(main.get(), "lost?");
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    // The arrow moves on although the write failed. The text "lost?" belongs to 1000 and turns up
    // again in the count at exit.
    QCOMPARE(currentId(main.get()), 1010);
    toldOnce();

    // A redraw of the same section reads the following sections without leaving this one: it
    // writes nothing and tells nothing, and the note stays pending for the next leave.
    typeNote(main.get(), "kept pending");
    mnuPara(main, 2)->trigger();
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(txtNote(main)->text(), QString("kept pending"));
    // The note search does not move away from a note it could not save.
    mnuTools(main, 3)->trigger();
    child<QLineEdit>(noteSearch(main.get()), "txtNoteSearch")->setText("grace");
    child<QPushButton>(noteSearch(main.get()), "cmdNoteSearch", 0)->click();
    toldOnce();
    // A search, unlike the arrow, stays on the section whose note was refused, with the typed text
    // still in the box.
    QCOMPARE(currentId(main.get()), 1010);
    QCOMPARE(txtNote(main)->text(), QString("kept pending"));
    other.exec("ROLLBACK");
    // With the lock gone the same pending text is written without a message, and the window moves
    // on to 1020.
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(storedNote(1010), QVariant("kept pending"));

    // At exit the reader is told where the notes the book refused are kept; the typed text
    // stays in the box, and both notes in the unsaved-notes file.
    other.exec("BEGIN IMMEDIATE");
    // Typed on 1020. Together with "lost?" from 1000 this makes the two notes that the message
    // counts.
    typeNote(main.get(), "typed before exit");
    main->close();
    // One message covers both refused notes; there is not one for each.
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY2(scriptedUi->messages[0].text.startsWith(
                 "2 notes could not be saved: database is locked\r\n\r\nThey are kept in "),
             qPrintable(scriptedUi->messages[0].text));
    QCOMPARE(txtNote(main)->text(), QString("typed before exit"));
    other.exec("ROLLBACK");
    // The book itself is unchanged: 1000 still has its first note and 1020 still has Null. The
    // typed texts are in the file only.
    QCOMPARE(storedNote(1000), QVariant("Nothing here"));
    QCOMPARE(storedNote(1020), QVariant());
    QStringList kept;
    for (const UnsavedNote& note : readUnsavedNotes(unsavedNotesPath()))
        kept << QString::number(note.section) + ": " + note.text;
    // Sorted so that the comparison does not depend on the order of the notes in the file.
    kept.sort();
    QCOMPARE(kept, QStringList({"1000: lost?", "1020: typed before exit"}));
}

void NotesTest::noteThatCouldNotBeSavedIsKept() {
    // A mended fault: a note whose write failed as its section was left was gone for good
    // once the box showed the next section. It is kept, shown again on its section, written
    // when that section is left with the book writable again, and tried once more at exit.
    main = startProgramOn(notedSections());
    QVERIFY(main);
    SqliteDatabase other(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    other.exec("BEGIN IMMEDIATE");
    typeNote(main.get(), "keep me");
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    QCOMPARE(scriptedUi->messages.size(), 1);
    // The next section shows its own note and not the refused text, which is kept apart from the
    // box.
    QCOMPARE(txtNote(main)->text(), QString("Grace and mercy"));
    QTest::mouseClick(datMain(main)->previousButton(), Qt::LeftButton);
    QCOMPARE(currentId(main.get()), 1000);
    QCOMPARE(txtNote(main)->text(), QString("keep me"));
    // Still one message: coming back from 1010, where nothing was typed, reports nothing new.
    QCOMPARE(scriptedUi->messages.size(), 1);

    other.exec("ROLLBACK");
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    // The count has not grown, so the write that succeeds says nothing.
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(storedNote(1000), QVariant("keep me"));

    // Kept for a section that is not current at exit: written then.
    scriptedUi->clear();
    other.exec("BEGIN IMMEDIATE");
    // The window is on 1010 now. The arrow takes it to 1020, so at exit the note waits for a
    // section that is not on the screen.
    typeNote(main.get(), "at exit");
    QTest::mouseClick(datMain(main)->nextButton(), Qt::LeftButton);
    QCOMPARE(scriptedUi->messages.size(), 1);
    // Unlocked before closing, so the last try can succeed; the list is cleared as well, so the
    // check below sees messages from the exit only.
    other.exec("ROLLBACK");
    scriptedUi->clear();
    main->close();
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(storedNote(1010), QVariant("at exit"));
}

// Takes the geometry of the note box at a set height, hides and shows the pane, and expects the
// same height and the same geometry.
void NotesTest::noteWindowToggleKeepsTheHeight() {
    main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QVERIFY(main.parts().preferences().values().viewNote);
    QVERIFY(mnuView(main, 2)->isChecked());
    main.parts().preferences().setNoteHeight(1200);
    // The window laid out again at that height: the note window off and on.
    mnuView(main, 2)->trigger();
    mnuView(main, 2)->trigger();
    // Taken after one full round of off and on, because a new height in the preferences alone does
    // not lay the window out again.
    const QRect shown = txtNote(main)->geometry();

    mnuView(main, 2)->trigger();
    QVERIFY(!main.parts().preferences().values().viewNote);
    QVERIFY(!mnuView(main, 2)->isChecked());
    // isHidden tells whether the widget itself was hidden, so the answer does not depend on its
    // parents.
    QVERIFY(txtNote(main)->isHidden());
    QVERIFY(cmdBar(main)->isHidden());

    mnuView(main, 2)->trigger();
    QVERIFY(main.parts().preferences().values().viewNote);
    QVERIFY(mnuView(main, 2)->isChecked());
    // QCOMPARE wants the same type on both sides, hence the cast of the literal to the type of the
    // preference.
    QCOMPARE(main.parts().preferences().values().noteHeight, std::int16_t(1200));
    QCOMPARE(txtNote(main)->geometry(), shown);
}

// A negative drag goes up and enlarges the note; a positive one shrinks it. There are 1440 twips
// to the inch, so 20000 is nearly 14 inches, while 600 is 40 pixels at 96 dpi. The last column
// picks the checks made after the release.
void NotesTest::splitterRelease_data() {
    QTest::addColumn<double>("dragTwips");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dragged far up: the page keeps 500") << -20000.0 << int(Qt::LeftButton) << "max";
    QTest::newRow("dragged far down: clamped to 500") << 20000.0 << int(Qt::LeftButton) << "min";
    QTest::newRow("moderate drag: kept") << -600.0 << int(Qt::LeftButton) << "dragged";
    QTest::newRow("right-button release: nothing")
        << 20000.0 << int(Qt::RightButton) << "unclamped";
}

// Plays hover, press, move and release in that order. During the drag the height follows the bar
// without the 500 limits; those come in when the left button is released.
void NotesTest::splitterRelease() {
    QFETCH(double, dragTwips);
    QFETCH(int, button);
    QFETCH(QString, expected);
    main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    // The focus starts elsewhere, so the last check can show that the release gave it to the note
    // box.
    txtFind(main)->setFocus();
    QCOMPARE(main.parts().preferences().values().noteHeight, std::int16_t(700));

    sendBarMouse(main.get(), QEvent::MouseMove, 0, Qt::NoButton, Qt::NoButton);
    QCOMPARE(cmdBar(main)->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(main.parts().preferences().values().noteHeight,
             std::int16_t(700)); // no button: nothing moves

    const double frame = frameHeightTwips(main.get());
    const int barTopBefore = cmdBar(main)->y();
    // Pressed at the very top of the bar, so the height given for the move is the length of the
    // drag.
    sendBarMouse(main.get(), QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own; the held left button goes into the last argument, and that
    // is what makes this a drag.
    sendBarMouse(main.get(), QEvent::MouseMove, dragTwips, Qt::NoButton, Qt::LeftButton);
    const int barTopAfterDrag = cmdBar(main)->y();
    // The height expected from the bar's place on the screen, worked out in twips from pixel
    // positions.
    const double dragged =
        frame - Twips::fromPixelsY(txtMain(main)->y()) - Twips::fromPixelsY(barTopAfterDrag);
    QVERIFY(qAbs(main.parts().preferences().values().noteHeight - dragged) <= 16); // within a pixel
    if (qAbs(dragTwips) < 1000)
        QCOMPARE(barTopAfterDrag, barTopBefore + Twips::toPixelsY(dragTwips));
    else // as far as the pane lets it go, the page and the note still there
        QVERIFY(famHidden(main)->contentsRect().contains(cmdBar(main)->geometry()));
    // Kept to compare with the height after the release: a moderate drag and a right-button
    // release must both leave it alone.
    const std::int16_t afterDrag = main.parts().preferences().values().noteHeight;

    sendBarMouse(main.get(), QEvent::MouseButtonRelease, dragTwips, Qt::MouseButton(button),
                 Qt::NoButton);
    // After a right-button release the drag is not finished: the height stays below 500, the
    // cursor keeps its shape and the bar does not move. The checks further down hold for a
    // finished drag only, so the test returns here.
    if (expected == "unclamped") {
        QCOMPARE(main.parts().preferences().values().noteHeight, afterDrag);
        QVERIFY(afterDrag < 500);
        QCOMPARE(cmdBar(main)->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(cmdBar(main)->y(), barTopAfterDrag); // no relayout
        return;
    }
    // The room the page and the note share below the bar; the page keeps 500 twips of it.
    const double room = Twips::fromPixelsY(famHidden(main)->contentsRect().height()) -
                        Twips::fromPixelsY(cmdBar(main)->height());
    if (expected == "max") {
        // The note gets what the page leaves over: in a room of 5000 twips it would be 4500. The
        // result is rounded to a whole number before the cast, which would otherwise cut off the
        // fraction.
        QCOMPARE(main.parts().preferences().values().noteHeight,
                 std::int16_t(std::nearbyint(room - 500)));
        QVERIFY(qAbs(txtMain(main)->height() - Twips::toPixelsY(500)) <= 1);
    } else if (expected == "min")
        QCOMPARE(main.parts().preferences().values().noteHeight, std::int16_t(500));
    else
        QCOMPARE(main.parts().preferences().values().noteHeight, afterDrag);
    QCOMPARE(cmdBar(main)->cursor().shape(), Qt::ArrowCursor);
    // The box is laid out in whole pixels, so it may differ by one from the height in the
    // preferences.
    QVERIFY(qAbs(txtNote(main)->height() -
                 Twips::toPixelsY(main.parts().preferences().values().noteHeight)) <= 1);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(txtNote(main)));
}

void NotesTest::noteSearchWindow() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    mnuTools(main, 3)->trigger();
    QDialog* dialog = noteSearch(main.get());
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Search Notes"));
    QCOMPARE(child<QLabel>(dialog, "lblNoteSearch")->text(), QString("Find what:"));
    // The position in this list is the index used for the buttons throughout: 0 first, 1 close, 2
    // next, 3 previous. It is not their order on the screen.
    const QStringList captions = {"Find &First", "&Close", "Find &Next", "Find &Previous"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(child<QPushButton>(dialog, "cmdNoteSearch", i)->text(), captions[i]);
        // Nothing clips: each button is as large as its caption needs, inside the window.
        QVERIFY(child<QPushButton>(dialog, "cmdNoteSearch", i)->width() >=
                child<QPushButton>(dialog, "cmdNoteSearch", i)->minimumSizeHint().width());
        QVERIFY(
            dialog->rect().contains(child<QPushButton>(dialog, "cmdNoteSearch", i)->geometry()));
    }
    QVERIFY(child<QPushButton>(dialog, "cmdNoteSearch", 0)->isDefault());
    // Lower limits only, since larger fonts may need more room: 4530 by 990 twips is 302 by 66
    // pixels at 96 dpi.
    QVERIFY(dialog->size().width() >= Twips::toPixelsX(4530));
    QVERIFY(dialog->size().height() >= Twips::toPixelsY(990));
    // Arrangement: three find buttons in a row; Close under Find Previous.
    QCOMPARE(child<QPushButton>(dialog, "cmdNoteSearch", 2)->y(),
             child<QPushButton>(dialog, "cmdNoteSearch", 0)->y());
    QCOMPARE(child<QPushButton>(dialog, "cmdNoteSearch", 3)->y(),
             child<QPushButton>(dialog, "cmdNoteSearch", 0)->y());
    QCOMPARE(child<QPushButton>(dialog, "cmdNoteSearch", 1)->x(),
             child<QPushButton>(dialog, "cmdNoteSearch", 3)->x());
    QVERIFY(child<QPushButton>(dialog, "cmdNoteSearch", 1)->y() >
            child<QPushButton>(dialog, "cmdNoteSearch", 3)->y());
    QVERIFY(child<QLabel>(dialog, "lblNoteSearch")->geometry().right() <
            child<QLineEdit>(dialog, "txtNoteSearch")->x());
    // Top right corner of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // frameGeometry includes the title bar and borders, so it is the outer frame that touches the
    // corner.
    QCOMPARE(dialog->frameGeometry().right(), screen.right());
    QCOMPARE(dialog->frameGeometry().top(), screen.top());

    // One at a time; Esc (the cancel button, "&Close") destroys it.
    mnuTools(main, 3)->trigger();
    QCOMPARE(main->findChildren<QDialog*>("frmNoteSearch").size(), 1);
    QTest::keyClick(child<QLineEdit>(dialog, "txtNoteSearch"), Qt::Key_Escape);
    // Waits with the event loop running, as the dialog may be destroyed only after the key has
    // been handled.
    QTRY_VERIFY(!noteSearch(main.get()));
}

void NotesTest::noteSearchFindsAndSelects() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    mnuTools(main, 3)->trigger();
    QDialog* dialog = noteSearch(main.get());
    QVERIFY(dialog);
    child<QLineEdit>(dialog, "txtNoteSearch")->setText("grace");

    // One click and what must follow it: the index of the button, the record reached and where the
    // selection starts in its note.
    struct Step {
        int button;
        qint64 id;
        int selStart;
    };
    // "Grace" and "GRACE" match only without letter case: the selection starts at the first
    // character. In 1030 the exact "grace" comes later in the note.
    const Step steps[] = {{0, 1010, 0}, {2, 1030, 19}, {2, 1050, 0}, {3, 1030, 19}, {3, 1010, 0}};
    // Traced: First finds 1010, Next goes to 1030 and then 1050, skipping 1020 and 1040, and
    // Previous returns by way of 1030 to 1010. The selection is five characters long each time,
    // the length of "grace".
    for (const Step& step : steps) {
        child<QPushButton>(dialog, "cmdNoteSearch", step.button)->click();
        QCOMPARE(currentId(main.get()), step.id);
        QCOMPARE(txtNote(main)->selStart(), step.selStart);
        QCOMPARE(txtNote(main)->selLength(), 5);
    }
    QVERIFY(scriptedUi->messages.isEmpty());

    // Past the last match: the message, and the main window stays where it was.
    child<QPushButton>(dialog, "cmdNoteSearch", 0)->click();
    // The click before this one returned to 1010, the first match, so there is nothing further
    // back to find.
    child<QPushButton>(dialog, "cmdNoteSearch", 3)->click();
    QCOMPARE(currentId(main.get()), 1010);
    // The reposition step has its say about the failed find first, as for every find.
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList({NoMoreText, "No more notes contain the text: \n\ngrace"}));
    // The first message comes from the failed find in general; the second is the dialog's own, so
    // its icon is the one checked.
    QCOMPARE(scriptedUi->messages[1].icon, MsgIcon::Information);
    QVERIFY(dialog->isVisible());
}

// Enter in the text box is "Find &First"; on a focused button it presses that button.
void NotesTest::noteSearchEnterPressesTheFocusedButton() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    mnuTools(main, 3)->trigger();
    QDialog* dialog = noteSearch(main.get());
    QVERIFY(dialog);
    child<QLineEdit>(dialog, "txtNoteSearch")->setText("grace");
    QTest::keyClick(child<QLineEdit>(dialog, "txtNoteSearch"), Qt::Key_Return);
    QCOMPARE(currentId(main.get()), 1010);
    // The record tells the two buttons apart: had Enter pressed the default button again, the
    // search would have started over and stayed on 1010.
    child<QPushButton>(dialog, "cmdNoteSearch", 2)->setFocus();
    QTest::keyClick(child<QPushButton>(dialog, "cmdNoteSearch", 2), Qt::Key_Return);
    QCOMPARE(currentId(main.get()), 1030);
}

void NotesTest::noteSearchApostropheAndEmptyText() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    mnuTools(main, 3)->trigger();
    QDialog* dialog = noteSearch(main.get());
    QVERIFY(dialog);

    // Nothing typed yet: the reader is asked for a text, no search is made and the window stays on
    // 1000.
    child<QPushButton>(dialog, "cmdNoteSearch", 0)->click();
    QCOMPARE(scriptedUi->messageTexts(), QStringList{"Please enter text to search for."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QCOMPARE(currentId(main.get()), 1000);

    scriptedUi->clear();
    // An apostrophe ends a quoted text in SQL unless it is doubled, so this text would break a
    // search that pasted it in as it stands.
    QTest::keyClicks(child<QLineEdit>(dialog, "txtNoteSearch"), "n't f");
    QTest::keyClick(child<QLineEdit>(dialog, "txtNoteSearch"),
                    Qt::Key_Return); // Enter is "Find &First"
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(currentId(main.get()), 1040);
    QCOMPARE(txtNote(main)->selText(), QString("n't f"));
}

void NotesTest::noteSearchUnderAQuery() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    // Leaves 1010 and 1030 out of the record set, though both contain the word. First must
    // therefore land on 1050, and Previous must find nothing before it.
    main->book().setRecordSource("SELECT * FROM tblMain WHERE page >= 5");
    main->book().refresh();
    mnuTools(main, 3)->trigger();
    QDialog* dialog = noteSearch(main.get());
    QVERIFY(dialog);
    child<QLineEdit>(dialog, "txtNoteSearch")->setText("GRACE");
    child<QPushButton>(dialog, "cmdNoteSearch", 0)->click();
    QCOMPARE(currentId(main.get()), 1050);
    child<QPushButton>(dialog, "cmdNoteSearch", 3)->click();
    QCOMPARE(currentId(main.get()), 1050);
    // value(1) gives an empty text when there is no second message, so a missing one fails the
    // comparison and does not stop the program on a bad index.
    QCOMPARE(scriptedUi->messageTexts().value(1),
             QString("No more notes contain the text: \n\nGRACE"));
}

void NotesTest::noteSearchErrorClosesTheDialog() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    mnuTools(main, 3)->trigger();
    // A QPointer, because the dialog is expected to be destroyed by the error and the test goes on
    // to look at it.
    QPointer<QDialog> dialog = noteSearch(main.get());
    QVERIFY(dialog);
    // The bracket is never closed, which makes the search itself fail; that is a different case
    // from a text that is not found.
    child<QLineEdit>(dialog, "txtNoteSearch")->setText("[unclosed");
    child<QPushButton>(dialog, "cmdNoteSearch", 0)->click();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY2(scriptedUi->messages[0].text.startsWith("Error in Note Search: \n\n"),
             qPrintable(scriptedUi->messages[0].text));
    // Longer than the fixed beginning, so the message also gives a reason.
    QVERIFY(scriptedUi->messages[0].text.size() > QString("Error in Note Search: \n\n").size());
    QTRY_VERIFY(!dialog);
    QCOMPARE(currentId(main.get()), 1000);
    // Null when no override cursor is set: a busy cursor must not outlast the failed search.
    QVERIFY(!QApplication::overrideCursor());
}

void NotesTest::findYourNoteTurnsTheNotePaneOn() {
    main = startProgramOn(notedSections());
    QVERIFY(main);
    // Turns the pane off first, so the search item has something to turn on.
    mnuView(main, 2)->trigger();
    QVERIFY(!main.parts().preferences().values().viewNote);
    mnuTools(main, 3)->trigger();
    QVERIFY(main.parts().preferences().values().viewNote);
    QVERIFY(mnuView(main, 2)->isChecked());
    QVERIFY(txtNote(main)->x() >= 0);
    QVERIFY(noteSearch(main.get()));
    // Already on: the menu item leaves it on.
    mnuTools(main, 3)->trigger();
    QVERIFY(main.parts().preferences().values().viewNote);
}

// A class with Q_OBJECT in a source file needs the output of moc included after it, which the last
// line does.
ORRINDEL_TEST_MAIN(NotesTest)
#include "test_notes.moc"
