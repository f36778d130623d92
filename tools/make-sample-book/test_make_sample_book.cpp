// Runs make-sample-book and checks the books it writes against what the program relies on.
#include "book/BookDatabase.h"
#include "book/BookScan.h"
#include "platform/Sqlite.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The writings of the sample book, in reading order.
const QStringList SampleTitles = {
    "Romans",      "1 Corinthians", "2 Corinthians",   "Galatians",       "Ephesians",
    "Philippians", "Colossians",    "1 Thessalonians", "2 Thessalonians", "1 Timothy",
    "2 Timothy",   "Titus",         "Philemon",        "Hebrews",         "James"};

// `exitCode` is the tool's own code, or -1 when it crashed, so a crash never passes for a refusal
// with code 1 or 2.
struct Run {
    int exitCode;
    QString errors;
};

// The wait has no time limit: QProcess would otherwise give up after 30 seconds, and a whole Bible
// may take longer.
Run makeSampleBook(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(MAKE_SAMPLE_BOOK), args);
    tool.waitForFinished(-1);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

// A file that can't be opened reads as empty, so a caller first makes sure that the file was
// written, or compares with bytes that aren't empty.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The texts stay QVariant to keep Null apart from empty: a note must be empty but not Null, and
// the title page's `roman` must be Null. `page` comes last here but before `roman` in the query of
// rowsOf().
struct Row {
    qint64 rowid, id;
    QVariant body, note, roman;
    int page;
};

QList<Row> rowsOf(const QString& path) {
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement select(db,
                           "SELECT rowid, ID, body, note, page, roman FROM tblMain ORDER BY rowid");
    QList<Row> rows;
    while (select.step())
        rows.append({select.columnInt64(0), select.columnInt64(1), select.column(2),
                     select.column(3), select.column(5), int(select.columnInt64(4))});
    return rows;
}

QString schemaOf(const QString& path) {
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    // SQLite lists the index behind UNIQUE with a Null `sql`, which group_concat skips; an added
    // table or index would show in the result.
    SqliteStatement select(db, "SELECT group_concat(sql, ';') FROM sqlite_master");
    select.step();
    return select.column(0).toString();
}

// The titles in the order their runs appear; a title that comes back after another is listed
// twice, so a writing split in two shows.
QStringList titleRuns(const QList<Row>& rows) {
    // Romans, Romans, Titus, Romans gives three runs. A Null title is skipped without ending a
    // run.
    QStringList runs;
    for (const Row& r : rows)
        if (!r.roman.isNull() && (runs.isEmpty() || runs.last() != r.roman.toString()))
            runs << r.roman.toString();
    return runs;
}

// What every book made by the tool must satisfy.
void checkCommonShape(const QList<Row>& rows) {
    // Guards the `rows[0]` below. A failed check leaves only this function; the calling case is
    // marked as failed but goes on.
    QVERIFY(rows.size() > 2);
    QVERIFY(rows[0].roman.isNull()); // the title page
    QCOMPARE(rows[0].page, 1);
    QSet<qint64> ids;
    static const QRegularExpression reference(QStringLiteral("\\d?[A-Za-z]+\\d+:\\d+"));
    for (const Row& r : rows) {
        // An `ID` declared as the primary key would be the rowid itself; here the first row has
        // rowid 1 and ID 10001.
        QVERIFY2(r.id >= 10001 && r.id != r.rowid, qPrintable(QString::number(r.id)));
        QVERIFY2(!ids.contains(r.id), qPrintable(QString::number(r.id)));
        ids.insert(r.id);
        // Checked apart from the text, because a Null note also converts to an empty string.
        QVERIFY(!r.note.isNull());
        QCOMPARE(r.note.toString(), QString());
        const QString body = r.body.toString();
        QVERIFY2(!body.isEmpty() && body == body.simplified(), qPrintable(body));
        // The bible program prints a reference such as "Rom1:1" before each verse; one left
        // anywhere in a joined paragraph is found.
        QVERIFY2(!reference.match(body).hasMatch(), qPrintable(body));
        QVERIFY(body.size() < 31500);
    }
    // Equal pages are allowed, since several sections may begin on one page, and so are gaps.
    for (qsizetype i = 1; i < rows.size(); ++i)
        QVERIFY2(rows[i].page >= rows[i - 1].page, qPrintable(QString::number(rows[i].id)));
}

} // namespace

class MakeSampleBookTest : public QObject {
    Q_OBJECT
private slots:
    void sampleBookHasTheShapeTheProgramExpects();
    void sampleBookIsTheSameEveryTime();
    void neverOverwritesAFile_data();
    void neverOverwritesAFile();
    void wholeBibleIsLarge();

private:
    // Shared by all cases, so each book needs a file name of its own: the tool refuses a name
    // already taken.
    QTemporaryDir m_dir;
};

void MakeSampleBookTest::sampleBookHasTheShapeTheProgramExpects() {
    const QString path = m_dir.filePath("new/folders/mirval.mdb");
    const Run run = makeSampleBook({path});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    // SQLite keeps the column list as it was written, so even a change of spacing in the table's
    // SQL fails here.
    QCOMPARE(schemaOf(path), QString("CREATE TABLE tblMain(ID INTEGER NOT NULL UNIQUE, body TEXT, "
                                     "note TEXT, page INTEGER, roman TEXT)"));
    const QList<Row> rows = rowsOf(path);
    checkCommonShape(rows);

    QCOMPARE(titleRuns(rows), SampleTitles);
    // The program's section list, as the book gives it.
    BookDatabase book(path, BookDatabase::Access::ReadOnly);
    // The titles arrive while the event loop runs, so they are compared only once titlesRead()
    // holds.
    book.readInBackground();
    QTRY_VERIFY(book.scan().titlesRead());
    QCOMPARE(book.scan().titles(), SampleTitles);

    // The last section starts at the greatest offset, which the tool scales to 1 + 268 = 269.
    QCOMPARE(rows.last().page, 269);
    QSet<int> pagesWithSections;
    for (const Row& r : rows)
        pagesWithSections.insert(r.page);
    QVERIFY(pagesWithSections.size() < 269); // some printed pages begin no section
    QVERIFY(rows.size() > 269);              // and most carry a few

    // Row 0 is the title page. "(Which" opens the second verse, so this also shows that verses are
    // joined with one space.
    QVERIFY(
        rows[1].body.toString().startsWith("Paul, a servant of Jesus Christ, called to be an "
                                           "apostle, separated unto the gospel of God, (Which"));
    QVERIFY(rows.last().body.toString().endsWith("shall hide a multitude of sins."));
}

void MakeSampleBookTest::sampleBookIsTheSameEveryTime() {
    const QString first = m_dir.filePath("same1.mdb"), second = m_dir.filePath("same2.mdb");
    QCOMPARE(makeSampleBook({first}).exitCode, 0);
    QCOMPARE(makeSampleBook({second}).exitCode, 0);
    QCOMPARE(bytesOf(first), bytesOf(second));
}

void MakeSampleBookTest::neverOverwritesAFile_data() {
    QTest::addColumn<bool>("danglingLink");
    QTest::newRow("a book with notes") << false;
    // QFile::exists() is false for such a link, so the tool has to look for the link itself.
    QTest::newRow("a link to no file") << true;
}

void MakeSampleBookTest::neverOverwritesAFile() {
    QFETCH(bool, danglingLink);
    const QString path = m_dir.filePath(danglingLink ? "link.mdb" : "notes.mdb");
    const QString linkTarget = m_dir.filePath("nothing-here.mdb");
    const QByteArray old("the reader's notes");
    if (danglingLink) {
        QVERIFY(QFile::link(linkTarget, path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    for (const QStringList& args : {QStringList{path}, QStringList{"--whole-bible", path}}) {
        const Run run = makeSampleBook(args);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains("already exists"), qPrintable(run.errors));
    }
    if (danglingLink) {
        // The link must still be there, and nothing may have been written through it.
        QCOMPARE(QFileInfo(path).symLinkTarget(), linkTarget);
        QVERIFY(!QFile::exists(linkTarget));
    } else {
        QCOMPARE(bytesOf(path), old);
    }
    // The tool builds under a dotted temporary name beside the target; without QDir::Hidden a
    // leftover would not be listed.
    QCOMPARE(QDir(m_dir.path()).entryList({".make-sample-book-*"}, QDir::Hidden | QDir::Files),
             QStringList());
}

void MakeSampleBookTest::wholeBibleIsLarge() {
    const QString path = m_dir.filePath("whole.mdb");
    const Run run = makeSampleBook({"--whole-bible", path});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QList<Row> rows = rowsOf(path);
    checkCommonShape(rows);
    QVERIFY(rows.size() >= 30000);
    const QStringList runs = titleRuns(rows);
    QCOMPARE(runs.size(), 66);
    QCOMPARE(runs.first(), QString("Genesis"));
    QCOMPARE(runs.last(), QString("Revelation"));
    // Romans is at 44, counted from 0, as in the tool's own table of books.
    QCOMPARE(runs.mid(44, SampleTitles.size()), SampleTitles);
    // Pages follow the text's length here, 1000 characters each, so an offset of 2500 falls on
    // page 3 and the count isn't fitted to 269.
    QVERIFY(rows.last().page > 269);
}

QTEST_GUILESS_MAIN(MakeSampleBookTest)
#include "test_make_sample_book.moc"
