/*
 * Checks how a book's section notes are listed as text and how the notes of another copy of the
 * book are merged in, using small databases written into one temporary folder. The first tests
 * call the listing, planning and applying functions directly on open databases. The later ones run
 * the export and import commands on a session, with scriptedUi standing in for the reader: answers
 * are queued before the command runs, and the recorded questions and messages are checked after
 * it. scriptedUi outlives a single test, so each test that uses it clears it first.
 */
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "notes/NotesFileCommands.h"
#include "notes/NotesTransfer.h"
#include "platform/Sqlite.h"
#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QFile>

#include <QTemporaryDir>
#include <QTest>

// The notes file and taking the notes of another copy of the book.
class NotesTransferTest : public QObject {
    Q_OBJECT
private slots:
    void notesFileListsNotesInReadingOrder();
    void importMergesByIdInOneTransaction_data();
    void importMergesByIdInOneTransaction();
    void importWritesNothingWhenTheBookRefuses();
    void exportCommandWritesUtf8WithThePendingNote();
    void importCommandAsksOnceAndShowsTheNote_data();
    void importCommandAsksOnceAndShowsTheNote();
    void importCommandRefusesAFileThatIsNotABook();

private:
    QString noteOf(SqliteDatabase& db, qint64 id);
    // One folder serves all tests and data rows and is removed with this object, so a file left by
    // one test is still there for the next.
    QTemporaryDir m_dir;
};

// Reads the note straight from the table. A missing row gives a marker text, so it cannot pass for
// a section whose note is blank.
QString NotesTransferTest::noteOf(SqliteDatabase& db, qint64 id) {
    SqliteStatement row(db, "SELECT note FROM tblMain WHERE ID = ?");
    row.bind(1, id);
    return row.step() ? row.column(0).toString() : QStringLiteral("<no row>");
}

void NotesTransferTest::notesFileListsNotesInReadingOrder() {
    // 75 letters and "TAIL" make 79 characters. The listing keeps the first 70 of a title, so the
    // tail must not appear.
    const QString long80 = QString(75, u'a') + QStringLiteral("TAIL");
    // Reading order is insertion order, not ID order; blank notes are left out.
    const QString path = writeBook(m_dir.filePath("order.mdb"),
                                   {{30, "First\r\nsection", 1, "Romans", "Two\r\nlines"},
                                    {20, "Untitled", 2, QVariant(), "On a title page"},
                                    {10, "Blank note", 3, "Romans", " "},
                                    {5, long80, 4, "James", "Last"}});
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    // The title's \r\n turns into two spaces, while line breaks inside a note stay. Each title
    // ends in "...", cut or not. Where the book name is NULL, the heading is just "p.2", without
    // the two separating spaces.
    QCOMPARE(allNotesText(db), QString("Romans  p.1\r\nFirst  section...\r\nTwo\r\nlines\r\n\r\n"
                                       "p.2\r\nUntitled...\r\nOn a title page\r\n\r\n"
                                       "James  p.4\r\n" +
                                       QString(70, u'a') + "...\r\nLast\r\n\r\n"));
}

void NotesTransferTest::importMergesByIdInOneTransaction_data() {
    QTest::addColumn<bool>("keepOwn");
    QTest::addColumn<QString>("conflictNoteAfter");
    // With keepOwn only section 2 is filled, giving 1. Without it the conflicting note of section
    // 1 is taken as well, giving 2.
    QTest::addColumn<int>("taken");
    QTest::newRow("keep this book's notes") << true << "mine" << 1;
    QTest::newRow("take the other's notes") << false << "theirs" << 2;
}

void NotesTransferTest::importMergesByIdInOneTransaction() {
    QFETCH(bool, keepOwn);
    QFETCH(QString, conflictNoteAfter);
    QFETCH(int, taken);
    // Each ID is one case: 1 differs, 2 is blank here, 3 is equal, 4 is blank in the other book,
    // and 98 and 99 have no section here. Both data rows reuse these file names, so each relies on
    // writeBook leaving just the rows given.
    const QString bookPath = writeBook(m_dir.filePath("book.mdb"), {{1, "a", 1, "R", "mine"},
                                                                    {2, "b", 1, "R", " "},
                                                                    {3, "c", 1, "R", "same"},
                                                                    {4, "d", 1, "R", "kept"}});
    const QString otherPath = writeBook(m_dir.filePath("other.mdb"), {{1, "a", 1, "R", "theirs"},
                                                                      {2, "b", 1, "R", "new"},
                                                                      {3, "c", 1, "R", "same"},
                                                                      {4, "d", 1, "R", ""},
                                                                      {99, "x", 1, "R", "lost"},
                                                                      {98, "y", 1, "R", "gone"}});
    SqliteDatabase book(bookPath, SqliteDatabase::Mode::ReadWrite);
    SqliteDatabase other(otherPath, SqliteDatabase::Mode::ReadOnly);
    const NotesImportPlan plan = planNotesImport(book, other);
    // Section 2 is the one in onlyOther, because a note of a single space counts as blank, and
    // section 1 is the one conflict. Sections 3 and 4 fall in neither list, having nothing to
    // take.
    QCOMPARE(plan.onlyOther.size(), 1);
    QCOMPARE(plan.conflicting.size(), 1);
    QCOMPARE(plan.missingSections, 2);
    QCOMPARE(applyNotesImport(book, plan, keepOwn), taken);
    QCOMPARE(noteOf(book, 1), conflictNoteAfter);
    QCOMPARE(noteOf(book, 2), QString("new"));
    QCOMPARE(noteOf(book, 3), QString("same"));
    QCOMPARE(noteOf(book, 4), QString("kept")); // a blank note never replaces one
}

void NotesTransferTest::importWritesNothingWhenTheBookRefuses() {
    const QString bookPath = writeBook(m_dir.filePath("locked.mdb"), {{1, "a", 1, "R", " "}});
    const QString otherPath = writeBook(m_dir.filePath("source.mdb"), {{1, "a", 1, "R", "new"}});
    // Planning only needs to read, so it succeeds on a read-only book. The refusal comes when the
    // plan is applied.
    SqliteDatabase book(bookPath, SqliteDatabase::Mode::ReadOnly);
    SqliteDatabase other(otherPath, SqliteDatabase::Mode::ReadOnly);
    const NotesImportPlan plan = planNotesImport(book, other);
    // Even with keepOwn set there is something to write: the book's note is blank, so "new" is
    // planned as a note only the other book has.
    QVERIFY_THROWS_EXCEPTION(SqliteError, applyNotesImport(book, plan, true));
    QCOMPARE(noteOf(book, 1), QString(" "));
}

void NotesTransferTest::exportCommandWritesUtf8WithThePendingNote() {
    scriptedUi->clear();
    Preferences preferences;
    auto session = openSessionOn({{1, "Premier café", 1, "Romans", " "}}, preferences);
    // The stored note is blank and would be left out of the listing, so the text expected below
    // can appear only if the export includes this edit.
    session->notes().edit(QString::fromUtf8("Noté\r\nà la main"));
    const QString file = m_dir.filePath("notes.txt");
    scriptedUi->saveAsAnswers.enqueue(file);
    exportAllNotes(*session, *scriptedUi);
    QCOMPARE(scriptedUi->saveAsCalls.size(), 1);
    QCOMPARE(scriptedUi->saveAsCalls[0].title, QString("Export all notes"));
    QCOMPARE(scriptedUi->saveAsCalls[0].filter, QString("Text File (*.txt)|*.txt"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file is read without text translation, so this compares exact bytes: UTF-8 with no byte
    // order mark, and \r\n line ends.
    QCOMPARE(
        written.readAll(),
        QString::fromUtf8("Romans  p.1\r\nPremier café...\r\nNoté\r\nà la main\r\n\r\n").toUtf8());
    // An existing file: replaced only when the reader says so.
    scriptedUi->saveAsAnswers.enqueue(file);
    scriptedUi->answers.enqueue(MsgAnswer::No);
    // Emptying the file keeps it in existence, so the question is still asked, and any write after
    // the answer No would show as a size above 0.
    QFile::resize(file, 0);
    exportAllNotes(*session, *scriptedUi);
    QCOMPARE(scriptedUi->messageTexts(), QStringList{"File Exists. Overwrite it?"});
    QCOMPARE(QFileInfo(file).size(), 0);
}

void NotesTransferTest::importCommandAsksOnceAndShowsTheNote_data() {
    // The answer is an index into the buttons offered: 0 keeps, 1 takes, 2 cancels. An empty
    // "taken" means that no message is expected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("notes");
    const QString notInThisBook = "\r\n\r\n1 of its notes belongs to a section this book does "
                                  "not have; it was not taken.";
    // Section 4 has no note here and is filled under either answer. Keeping therefore takes 1
    // note, and taking adds the three conflicts to make 4.
    QTest::newRow("keep this book's notes")
        << 0 << "1 note was taken from the other book." + notInThisBook
        << QStringList{"mine", "two", "three", "only there"};
    QTest::newRow("take the other book's")
        << 1 << "4 notes were taken from the other book." + notInThisBook
        << QStringList{"imported", "two, old", "three, old", "only there"};
    // The note being typed is in the book before the question; nothing else is written.
    QTest::newRow("cancel") << 2 << QString() << QStringList{"mine", "two", "three", ""};
}

void NotesTransferTest::importCommandAsksOnceAndShowsTheNote() {
    QFETCH(int, answer);
    QFETCH(QString, taken);
    QFETCH(QStringList, notes);
    scriptedUi->clear();
    Preferences preferences;
    auto session = openSessionOn({{1, "a", 1, "R", " "},
                                  {2, "b", 1, "R", "two"},
                                  {3, "c", 1, "R", "three"},
                                  {4, "d", 1, "R", QVariant()}},
                                 preferences);
    const QString other = writeBook(m_dir.filePath("older.mdb"), {{1, "a", 1, "R", "imported"},
                                                                  {2, "b", 1, "R", "two, old"},
                                                                  {3, "c", 1, "R", "three, old"},
                                                                  {4, "d", 1, "R", "only there"},
                                                                  {77, "z", 1, "R", "gone"}});
    // This edit is what makes section 1 a conflict, since its stored note is blank. Without it the
    // question would speak of 2 sections instead of 3.
    session->notes().edit("mine"); // typed, not yet written
    scriptedUi->openFileAnswers.enqueue(other);
    scriptedUi->choiceAnswers.enqueue(answer);
    importNotesFromAnotherBook(*session, *scriptedUi);
    QCOMPARE(scriptedUi->openFileCalls.size(), 1);
    QCOMPARE(scriptedUi->choices.size(), 1);
    const AskedChoice& asked = scriptedUi->choices[0];
    QVERIFY2(asked.text.startsWith("3 sections have a note in both books, and the two differ."),
             qPrintable(asked.text));
    QCOMPARE(asked.answers,
             (QStringList{"Keep &This Book's Notes", "Take the &Other Book's Notes", "Cancel"}));
    // Enter keeps this book's notes, and Esc cancels the import.
    QCOMPARE(asked.defaultAnswer, 0);
    QCOMPARE(asked.escapeAnswer, 2);
    QCOMPARE(scriptedUi->messageTexts(), taken.isEmpty() ? QStringList() : QStringList{taken});
    QStringList stored;
    // These are read from the stored book, while the check after them looks at what the session
    // shows for section 1.
    for (qint64 id = 1; id <= 4; ++id)
        stored << storedNote(id).toString();
    QCOMPARE(stored, notes);
    QCOMPARE(session->notes().text(), notes[0]); // shown at once
}

void NotesTransferTest::importCommandRefusesAFileThatIsNotABook() {
    scriptedUi->clear();
    Preferences preferences;
    auto session = openSessionOn({{1, "a", 1, "R", "kept"}}, preferences);
    const QString notABook = m_dir.filePath("notes.txt");
    QFile file(notABook);
    // Opening for writing truncates, so a notes.txt left in the shared folder by the export test
    // does no harm. The file is closed before the import so that its content is on disk.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("just text");
    file.close();
    scriptedUi->openFileAnswers.enqueue(notABook);
    importNotesFromAnotherBook(*session, *scriptedUi);
    // The refusal is the only message, and the note on show stays as it was.
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY2(scriptedUi->messages[0].text.contains("is not an Orrindel book"),
             qPrintable(scriptedUi->messages[0].text));
    QCOMPARE(session->notes().text(), QString("kept"));
}

ORRINDEL_TEST_MAIN(NotesTransferTest)
#include "test_notestransfer.moc"
