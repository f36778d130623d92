#include "TestEnv.h"

#include "notes/NotesTransfer.h"
#include "platform/Sqlite.h"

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

private:
    QString noteOf(SqliteDatabase& db, qint64 id);
    QTemporaryDir m_dir;
};

QString NotesTransferTest::noteOf(SqliteDatabase& db, qint64 id) {
    SqliteStatement row(db, "SELECT note FROM tblMain WHERE ID = ?");
    row.bind(1, id);
    return row.step() ? row.column(0).toString() : QStringLiteral("<no row>");
}

void NotesTransferTest::notesFileListsNotesInReadingOrder() {
    const QString long80 = QString(75, u'a') + QStringLiteral("TAIL");
    // Reading order is insertion order, not ID order; blank notes are left out.
    const QString path = writeBook(m_dir.filePath("order.mdb"),
                                   {{30, "First\r\nsection", 1, "Romans", "Two\r\nlines"},
                                    {20, "Untitled", 2, QVariant(), "On a title page"},
                                    {10, "Blank note", 3, "Romans", " "},
                                    {5, long80, 4, "James", "Last"}});
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    QCOMPARE(allNotesText(db), QString("Romans  p.1\r\nFirst  section...\r\nTwo\r\nlines\r\n\r\n"
                                       "p.2\r\nUntitled...\r\nOn a title page\r\n\r\n"
                                       "James  p.4\r\n" +
                                       QString(70, u'a') + "...\r\nLast\r\n\r\n"));
}

void NotesTransferTest::importMergesByIdInOneTransaction_data() {
    QTest::addColumn<bool>("keepOwn");
    QTest::addColumn<QString>("conflictNoteAfter");
    QTest::addColumn<int>("taken");
    QTest::newRow("keep this book's notes") << true << "mine" << 1;
    QTest::newRow("take the other's notes") << false << "theirs" << 2;
}

void NotesTransferTest::importMergesByIdInOneTransaction() {
    QFETCH(bool, keepOwn);
    QFETCH(QString, conflictNoteAfter);
    QFETCH(int, taken);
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
    SqliteDatabase book(bookPath, SqliteDatabase::Mode::ReadOnly);
    SqliteDatabase other(otherPath, SqliteDatabase::Mode::ReadOnly);
    const NotesImportPlan plan = planNotesImport(book, other);
    QVERIFY_THROWS_EXCEPTION(SqliteError, applyNotesImport(book, plan, true));
    QCOMPARE(noteOf(book, 1), QString(" "));
}

ORRINDEL_TEST_MAIN(NotesTransferTest)
#include "test_notestransfer.moc"
