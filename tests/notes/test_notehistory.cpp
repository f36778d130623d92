/*
 * Checks that earlier versions of a note are kept, listed and restored. The first tests drive
 * NoteHistory directly with fixed times. Others attach a NoteHistoryFeature to a reading session,
 * edit a note, write it with writePendingNote() and read the versions back under the book's key.
 * The window tests start the whole program and reach the list through its menu. All share
 * scriptedUi, which records messages and supplies queued answers, and the temporary folder, where
 * the tests use subfolders of their own so that their histories do not mix.
 */
#include "OpenWindow.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "book/BookDatabase.h"
#include "notes/NoteHistory.h"
#include "notes/NoteHistoryFeature.h"
#include "notes/NoteHistoryWindow.h"
#include "notes/NotesFileCommands.h"
#include "platform/Sqlite.h"
#include "reading/ReadingSession.h"
#include "reading/UnsavedNotes.h"
#include "settings/Preferences.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A fixed time, to which the rows add their seconds, so the result never depends on the clock or
// on how fast the test runs.
const QDateTime Start = QDateTime(QDate(2026, 3, 1), QTime(9, 0));

// Keeps the order it is given, so a comparison with a list also checks that the newest version
// comes first.
QStringList texts(const std::vector<NoteVersion>& versions) {
    QStringList list;
    for (const NoteVersion& version : versions)
        list << version.text;
    return list;
}

// What a reader sees in the window: the text of each line.
QStringList lines(QListWidget* list) {
    QStringList found;
    for (int row = 0; row < list->count(); ++row)
        found << list->item(row)->text();
    return found;
}

// The first note is put straight into the book, so the history has never seen it when a test
// begins.
QList<SectionRow> notedBook() {
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString("From before the history");
    return rows;
}
} // namespace

// Every version of a note that reaches the book, kept beside it in a file of the program's own.
class NoteHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keepsVersionsNewestFirst_data();
    void keepsVersionsNewestFirst();
    void versionsBelongToOneBookAndSection();
    void everyNoteTheBoxStoresIsKept();
    void windowRestoresTheChosenVersion();
    void windowWithNoEarlierVersionSaysSo();
    void escapeClosesAndChangesNothing();
    void anUnwritableHistoryNeverStopsTheNote();
    void importKeepsTheNotesItReplaces();

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    QTemporaryDir m_dir;
    StartedProgram m_main;
};

void NoteHistoryTest::init() {
    // The tests that start the whole program use the default file. It outlasts a single test, and
    // versions left in it would turn up in the next window's list.
    QFile::remove(NoteHistory::defaultFilePath());
    scriptedUi->clear();
}

void NoteHistoryTest::cleanup() {
    m_main.reset();
}

void NoteHistoryTest::keepsVersionsNewestFirst_data() {
    // Each save: the note the book held, the note written, seconds after the start, origin.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QList<int>>("seconds");
    // 1 stands for Origin::Typed and 0 for Origin::Other.
    QTest::addColumn<QList<int>>("typed");
    QTest::addColumn<QStringList>("expected");
    // The saves are 11 s apart, just beyond the 10 s within which typing is merged. The empty note
    // before the first save does not count as a version.
    QTest::newRow("saves apart") << QStringList{"", "a"} << QStringList{"a", "b"}
                                 << QList<int>{0, 11} << QList<int>{1, 1} << QStringList{"b", "a"};
    QTest::newRow("typing within 10 s is one version")
        << QStringList{"", "a", "ab"} << QStringList{"a", "ab", "abc"} << QList<int>{0, 4, 9}
        << QList<int>{1, 1, 1} << QStringList{"abc"};
    // The history first meets "old" as the note being replaced and keeps it. Three seconds later
    // "old no" takes the place of "old n", which was typed, but not of "old".
    QTest::newRow("the note before the typing stays")
        << QStringList{"old", "old n"} << QStringList{"old n", "old no"} << QList<int>{0, 3}
        << QList<int>{1, 1} << QStringList{"old no", "old"};
    // A lone blank counts as cleared. The save comes after 2 s and would otherwise be merged, and
    // the words would be lost.
    QTest::newRow("a cleared note never replaces what was cleared")
        << QStringList{"", "words"} << QStringList{"words", " "} << QList<int>{0, 2}
        << QList<int>{1, 1} << QStringList{" ", "words"};
    // Most of the words survive the change, so it counts as a correction. The next row has the
    // same 5 s but shares no such text, and there both versions stay.
    QTest::newRow("a word mended within 10 s is the same version")
        << QStringList{"", "faith hope and charity"}
        << QStringList{"faith hope and charity", "faith, hope and love"} << QList<int>{0, 5}
        << QList<int>{1, 1} << QStringList{"faith, hope and love"};
    QTest::newRow("a note typed over within 10 s is kept")
        << QStringList{"", "A long first thought about the section"}
        << QStringList{"A long first thought about the section", "Replaced by mistake"}
        << QList<int>{0, 5} << QList<int>{1, 1}
        << QStringList{"Replaced by mistake", "A long first thought about the section"};
    // The second save comes after 1 s, but its origin is Other, and that alone keeps the two
    // apart.
    QTest::newRow("a restore or an import is never merged")
        << QStringList{"", "a"} << QStringList{"a", "b"} << QList<int>{0, 1} << QList<int>{1, 0}
        << QStringList{"b", "a"};
    QTest::newRow("the same text again is no new version")
        << QStringList{"", "a"} << QStringList{"a", "a"} << QList<int>{0, 30} << QList<int>{1, 1}
        << QStringList{"a"};
    // At the second save the book holds a text that is not the newest version "a". It is added as
    // a version of its own, and "b" does not replace "a" although just 2 s have passed.
    QTest::newRow("a note changed elsewhere meanwhile is kept")
        << QStringList{"", "changed by another program"} << QStringList{"a", "b"}
        << QList<int>{0, 2} << QList<int>{1, 1}
        << QStringList{"b", "changed by another program", "a"};
}

void NoteHistoryTest::keepsVersionsNewestFirst() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QList<int>, seconds);
    QFETCH(QList<int>, typed);
    QFETCH(QStringList, expected);
    // The row's name gives each row a folder of its own, so no row sees the versions of another.
    // The test does not create that folder; the history has to.
    NoteHistory history(
        m_dir.filePath(QStringLiteral("%1/history.sqlite").arg(QTest::currentDataTag())));
    for (int i = 0; i < after.size(); ++i)
        history.keep("book", 7, before[i], after[i],
                     typed[i] ? NoteHistory::Origin::Typed : NoteHistory::Origin::Other,
                     Start.addSecs(seconds[i]));
    const std::vector<NoteVersion> versions = history.versions("book", 7);
    QCOMPARE(texts(versions), expected);
    // A merged version takes the time of its last save: typing at 0, 4 and 9 s gives one version
    // written at 9 s. Where the last save changed nothing there is no new version, so the time is
    // not checked.
    if (before.back() != after.back()) // a write that changed the note is the newest version
        QCOMPARE(versions.front().written, Start.addSecs(seconds.back()));
}

void NoteHistoryTest::versionsBelongToOneBookAndSection() {
    NoteHistory history(m_dir.filePath("keys/history.sqlite"));
    QVERIFY(history.versions("book", 1).empty()); // no file yet: nothing, and no error
    // The three saves differ in book or section, so a key that ignored either would mix their
    // texts.
    history.keep("book", 1, QString(), "one", NoteHistory::Origin::Other);
    history.keep("book", 2, QString(), "two", NoteHistory::Origin::Other);
    history.keep("other book", 1, QString(), "elsewhere", NoteHistory::Origin::Other);
    QCOMPARE(texts(history.versions("book", 1)), QStringList{"one"});
    QCOMPARE(texts(history.versions("other book", 1)), QStringList{"elsewhere"});
    // The key is the book's canonical path: another spelling of it is the same book.
    const QString book = writeBook(m_dir.filePath("keys/b.mdb"), simpleSections(1));
    QCOMPARE(bookIdentity(m_dir.filePath("keys/../keys/./b.mdb")),
             QFileInfo(book).canonicalFilePath());
}

void NoteHistoryTest::everyNoteTheBoxStoresIsKept() {
    Preferences preferences;
    auto session = openSessionOn(notedBook(), preferences);
    // Locals are destroyed in reverse order, so the feature goes before the session it was given,
    // and the session before its preferences.
    NoteHistoryFeature feature(*session, *scriptedUi, nullptr,
                               m_dir.filePath("box/history.sqlite"));
    session->notes().edit("Typed in the box");
    // edit() alone leaves the note waiting; this call writes it to the book, and it is the write
    // that the history records.
    QVERIFY(session->writePendingNote());
    // The note the book held before the history knew it is kept as well.
    const QString key = bookIdentity(session->database()->path());
    QCOMPARE(texts(feature.history().versions(key, 1000)),
             (QStringList{"Typed in the box", "From before the history"}));
    QVERIFY(scriptedUi->messages.isEmpty());
}

// Goes once round: an edit makes the old note an earlier version, the window restores it, and the
// restore in turn makes the edit an earlier version.
void NoteHistoryTest::windowRestoresTheChosenVersion() {
    m_main = startProgramOn(notedBook());
    m_main.parts().session().notes().edit("Second thoughts");
    QVERIFY(m_main.parts().session().writePendingNote());
    action(m_main.get(), "mnuEditNoteHistory")->trigger();
    auto* window = openWindow<QDialog>(m_main.get(), "frmNoteHistory");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Note History"));
    auto* list = child<QListWidget>(window, "lstNoteVersions");
    // The note in the book now is not an earlier version.
    QCOMPARE(list->count(), 1);
    // The line begins with more than the text, so just its end is compared, from the two blanks
    // that separate the parts.
    QVERIFY(lines(list)[0].endsWith("  From before the history"));
    // The first line is chosen from the start, so Return can restore without a selection being
    // made.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNoteVersion")->toPlainText(),
             QString("From before the history"));
    QVERIFY(child<QPushButton>(window, "cmdRestore")->isDefault());

    QTest::keyClick(list, Qt::Key_Return); // the default button
    // The window may close a little later through the event loop, hence the wait.
    QTRY_VERIFY(!openWindow<QDialog>(m_main.get(), "frmNoteHistory"));
    QCOMPARE(storedNote(1000).toString(), QString("From before the history"));
    // Book and box are checked apart: a restore that reached just the book would leave the old
    // text in the box, to be written back later.
    QCOMPARE(txtNote(m_main)->text(), QString("From before the history"));
    // The version it replaced is an earlier version now.
    action(m_main.get(), "mnuEditNoteHistory")->trigger();
    window = openWindow<QDialog>(m_main.get(), "frmNoteHistory");
    QVERIFY(window);
    // Item 0 is the newest. section("  ", 1) drops what stands before the first double blank and
    // leaves the note's text.
    QCOMPARE(child<QListWidget>(window, "lstNoteVersions")->item(0)->text().section("  ", 1),
             QString("Second thoughts"));
    window->close();
}

void NoteHistoryTest::windowWithNoEarlierVersionSaysSo() {
    m_main = startProgramOn(simpleSections(2));
    action(m_main.get(), "mnuEditNoteHistory")->trigger();
    auto* window = openWindow<QDialog>(m_main.get(), "frmNoteHistory");
    QVERIFY(window);
    // The window opens even with nothing to list. It says so in a sentence and disables the
    // button, as there is no version to restore.
    QCOMPARE(child<QLabel>(window, "lblNoteHistory")->text(),
             QString("This section's note has no earlier version."));
    QCOMPARE(child<QListWidget>(window, "lstNoteVersions")->count(), 0);
    QVERIFY(!child<QPushButton>(window, "cmdRestore")->isEnabled());
    window->close();
}

void NoteHistoryTest::escapeClosesAndChangesNothing() {
    m_main = startProgramOn(notedBook());
    m_main.parts().session().notes().edit("Newer");
    QVERIFY(m_main.parts().session().writePendingNote());
    action(m_main.get(), "mnuEditNoteHistory")->trigger();
    auto* window = openWindow<QDialog>(m_main.get(), "frmNoteHistory");
    QVERIFY(window);
    // An earlier version is there to be restored, so the stored "Newer" below shows that Escape
    // closed the window without taking it.
    QTest::keyClick(child<QListWidget>(window, "lstNoteVersions"), Qt::Key_Escape);
    QTRY_VERIFY(!openWindow<QDialog>(m_main.get(), "frmNoteHistory"));
    QCOMPARE(storedNote(1000).toString(), QString("Newer"));
}

void NoteHistoryTest::anUnwritableHistoryNeverStopsTheNote() {
    Preferences preferences;
    auto session = openSessionOn(simpleSections(3), preferences);
    // A folder where the file should be: it cannot be opened as a history.
    const QString blocked = m_dir.filePath("blocked/history.sqlite");
    // mkpath() makes a folder with the very name of the history file, and SQLite cannot open a
    // folder as a database.
    QVERIFY(QDir().mkpath(blocked));
    NoteHistoryFeature feature(*session, *scriptedUi, nullptr, blocked);
    session->notes().edit("First");
    QVERIFY(session->writePendingNote());
    session->notes().edit("Second");
    QVERIFY(session->writePendingNote());
    // Both writes reach the book though the history failed for each, and the two failures give one
    // message between them.
    QCOMPARE(storedNote(1000).toString(), QString("Second"));
    QTRY_COMPARE(scriptedUi->messages.size(), 1); // told once, after the write
    QVERIFY(scriptedUi->messages[0].text.startsWith("The history of your notes could not be "
                                                    "written: "));
}

void NoteHistoryTest::importKeepsTheNotesItReplaces() {
    Preferences preferences;
    QList<SectionRow> mine = simpleSections(2);
    // The first section has a note in both books and the second just in the other one, so the
    // import has one note to replace and one to add.
    mine[0].note = QString("mine");
    auto session = openSessionOn(mine, preferences);
    QList<SectionRow> theirs = simpleSections(2);
    theirs[0].note = QString("theirs");
    theirs[1].note = QString("new");
    const QString other = writeBook(m_dir.filePath("import/other.mdb"), theirs);
    NoteHistoryFeature feature(*session, *scriptedUi, nullptr,
                               m_dir.filePath("import/history.sqlite"));
    // The answers are queued before the call, because the import asks its questions while it runs.
    scriptedUi->openFileAnswers.enqueue(other);
    scriptedUi->choiceAnswers.enqueue(1); // take the other book's notes where both have one
    importNotesFromAnotherBook(*session, *scriptedUi, &feature);
    QCOMPARE(storedNote(1000).toString(), QString("theirs"));
    const QString key = bookIdentity(session->database()->path());
    // "mine" was never saved through the history, yet it is kept: the import hands over the note
    // it replaces together with the new one.
    QCOMPARE(texts(feature.history().versions(key, 1000)), (QStringList{"theirs", "mine"}));
    // The second section had no note, so there is no empty version below "new".
    QCOMPARE(texts(feature.history().versions(key, 1010)), QStringList{"new"});
}

ORRINDEL_TEST_MAIN(NoteHistoryTest)
#include "test_notehistory.moc"
