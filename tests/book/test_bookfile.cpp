/*
 * Checks how the program finds its book among a list of candidate paths, and what happens when the
 * file there is locked, is not a book or does not exist. The tests use real files: each sets up
 * the disk, then asks locateDatabase, StartProgram or BookDatabase for the outcome. They share the
 * candidate paths, so these are emptied before and after each test. A book file outside the home
 * folder is left in place, and a test that such a book would upset asks systemCandidateExists and
 * skips.
 */
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "app/StartProgram.h"
#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/DatabaseLocation.h"
#include "book/FileExists.h"
#include "platform/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
// Nothing asks first whether the path exists: a link whose target is gone would look absent, yet
// it must go too, and removing a missing file merely returns false. folderIsNotAFile leaves a
// folder under a candidate's name, hence the separate branch for folders.
void removeCandidates() {
    for (const QString& path : databaseCandidates()) {
        // The bare name mirval.mdb is resolved against the current directory here, so that book is
        // removed only when the current directory lies under the home path.
        const QFileInfo info(path);
        if (info.isDir())
            QDir(path).removeRecursively();
        else if (info.absolutePath().startsWith(QDir::homePath()))
            QFile::remove(path);
    }
}

// Counts each candidate outside the home folder, the program's own folder included when it lies
// elsewhere. Books under the home path are ignored, so the answer does not depend on what a test
// has just written.
bool systemCandidateExists() {
    for (const QString& path : databaseCandidates())
        if (!QFileInfo(path).absoluteFilePath().startsWith(QDir::homePath()) && FileExists(path))
            return true;
    return false;
}

// A failed QVERIFY returns from this helper only; the calling test goes on. The file is flushed
// and closed when the function ends, so the caller can open it straight away.
void writeText(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The description must name both the file and the reason, and a mismatch prints the whole text.
// Only BookError is caught; another exception type passes on to the test.
void expectNotABook(const QString& path, const QString& reason) {
    try {
        BookDatabase db(path);
        QFAIL("must throw");
    } catch (const BookError& e) {
        QVERIFY2(e.description().contains(QDir::toNativeSeparators(path)),
                 qPrintable(e.description()));
        QVERIFY2(e.description().contains(reason), qPrintable(e.description()));
    }
}
} // namespace

class BookFileTest : public QObject {
    Q_OBJECT
private slots:
    void init() { removeCandidates(); }
    // Runs even after a failed check, which leaves the test function at once and would skip any
    // tidying at its end.
    void cleanup() { removeCandidates(); }
    void firstCandidateWinsOverCurrentDirectory();
    void currentDirectoryAloneIsCandidateThree();
    void systemFoldersFollowXdgDataDirs();
    void noCandidateFound();
    void sampleBookIsCopiedForANewReader();
    void folderIsNotAFile();
    void linksCountByWhatTheyPointTo();
    void unreadableFileCountsAsFound();
    void bookLockedByAnotherProgram_data();
    void bookLockedByAnotherProgram();
    void programOpensTheBookInTheCurrentDirectory();
    void textFileIsNotABook();
    void sqliteFileWithoutTheTableIsNotABook();
    void missingFieldIsNotABook();
    void missingFileIsNotCreated();
};

void BookFileTest::firstCandidateWinsOverCurrentDirectory() {
    const QStringList candidates = databaseCandidates();
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCOMPARE(candidates[0], dataHome + "/mirval/mirval.mdb");
    // indexOf gives -1 when the bare name is absent, and the check for 2 or more rejects that as
    // well before the next entry is read.
    const int current = candidates.indexOf("mirval.mdb");
    QVERIFY(current >= 2); // after the user's data folder and at least one system folder
    QCOMPARE(QFileInfo(candidates[current + 1]).absoluteFilePath(),
             QDir::current().absoluteFilePath("mirval.mdb"));
    writeBook(candidates[0], simpleSections(1));
    writeBook("mirval.mdb", simpleSections(2));
    QCOMPARE(locateDatabase(), candidates[0]);
}

// The system's data folders are those of XDG_DATA_DIRS, each in its order, for the book and for
// each companion program's folder.
void BookFileTest::systemFoldersFollowXdgDataDirs() {
    // The two folders stay empty: the candidate list is built from paths alone, whether or not a
    // book is there.
    QTemporaryDir first, second;
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (first.path() + ':' + second.path()).toLocal8Bit());
    const QStringList candidates = databaseCandidates();
    // Restored before the first comparison, because a failed QCOMPARE would leave the function
    // with the changed variable still set for later tests.
    qputenv("XDG_DATA_DIRS", saved);
    // qgetenv gives an empty value for an unset variable too, so an empty one is removed rather
    // than left set to nothing.
    if (saved.isEmpty())
        qunsetenv("XDG_DATA_DIRS");
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString programFolder = QCoreApplication::applicationDirPath() + "/mirval.mdb";
    QStringList expected{dataHome + "/mirval/mirval.mdb",
                         first.path() + "/mirval/mirval.mdb",
                         second.path() + "/mirval/mirval.mdb",
                         "mirval.mdb",
                         QDir::current().absoluteFilePath("mirval.mdb"),
                         programFolder};
    // The companion is the outer loop: kestrin is looked for in all three folders before varnolt
    // is tried. That adds 9 paths to the 6 above, 15 in all.
    for (const QString companion : {"kestrin", "varnolt", "ombrel"})
        for (const QString& folder : {dataHome, first.path(), second.path()})
            expected << folder + '/' + companion + "/mirval/mirval.mdb";
    QCOMPARE(candidates, expected);
}

// The bare name comes back as it stands in the list, not the absolute path of the same file that
// follows it. A book in a system data folder stands earlier and would win, hence the skip.
void BookFileTest::currentDirectoryAloneIsCandidateThree() {
    if (systemCandidateExists())
        QSKIP("a book is installed in a system folder");
    writeBook("mirval.mdb", simpleSections(1));
    QCOMPARE(locateDatabase(), QString("mirval.mdb"));
}

void BookFileTest::noCandidateFound() {
    if (systemCandidateExists())
        QSKIP("a book is installed in a system folder");
    // init has already emptied the home folder's candidates, so the search runs to its end and
    // answers with an empty string.
    QCOMPARE(locateDatabase(), QString());
    QVERIFY(!FileExists(QString()));
    QVERIFY(!FileExists(QDir::current().absoluteFilePath("absent.mdb")));
}

// The reader's copy of the sample book takes notes even when the template is read-only, and
// the copy is never made over a book that is there.
void BookFileTest::sampleBookIsCopiedForANewReader() {
    QTemporaryDir shared;
    const QString templatePath = shared.filePath("mirval.mdb");
    writeBook(templatePath, simpleSections(2));
    // Takes the write permission from the template. QFile::copy carries permissions over, so a
    // plain copy would be read-only as well.
    QVERIFY(QFile::setPermissions(templatePath, QFile::ReadOwner | QFile::ReadOther));
    const QString first = databaseCandidates()[0];
    // With no template the call returns false and creates nothing.
    QVERIFY(!copySampleBook(QString()));
    QVERIFY(!QFileInfo::exists(first));

    QVERIFY(copySampleBook(templatePath));
    QVERIFY(FileExists(first));
    QVERIFY(QFileInfo(first).isWritable());
    {
        // Opening the copy as a book shows that it passes the checks; the scope closes it before
        // the next connection writes.
        BookDatabase book(first);
        QCOMPARE(book.path(), first);
    }
    SqliteDatabase written(first, SqliteDatabase::Mode::ReadWrite);
    // Marks the copy. If the second copySampleBook replaced the file, this note would be lost and
    // the last comparison would fail.
    written.exec("UPDATE tblMain SET note = 'mine' WHERE rowid = 1");

    QVERIFY(!copySampleBook(templatePath));
    SqliteDatabase kept(first, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement note(kept, "SELECT note FROM tblMain WHERE rowid = 1");
    QVERIFY(note.step());
    QCOMPARE(note.column(0).toString(), QString("mine"));
}

void BookFileTest::folderIsNotAFile() {
    const QString first = databaseCandidates()[0];
    // Makes a folder that is itself named mirval.mdb; the search must pass over it and go on to
    // the current directory.
    QVERIFY(QDir().mkpath(first));
    QVERIFY(!FileExists(first));
    writeBook("mirval.mdb", simpleSections(1));
    QCOMPARE(locateDatabase(), QString("mirval.mdb"));
}

// A link to a book is found; a link whose book was removed is passed over like a missing file.
void BookFileTest::linksCountByWhatTheyPointTo() {
    const QString first = databaseCandidates()[0];
    QVERIFY(QDir().mkpath(QFileInfo(first).absolutePath()));
    const QString target = QDir::current().absoluteFilePath("elsewhere.mdb");
    writeBook(target, simpleSections(1));
    // The second argument is the new link. locateDatabase must return the link's own path, not
    // that of the book it points to.
    QVERIFY(QFile::link(target, first));
    QVERIFY(FileExists(first));
    QCOMPARE(locateDatabase(), first);
    QVERIFY(QFile::remove(target));
    QVERIFY(!FileExists(first));
    if (!systemCandidateExists())
        QCOMPARE(locateDatabase(), QString());
}

void BookFileTest::unreadableFileCountsAsFound() {
    if (geteuid() == 0)
        QSKIP("permission bits do not deny root");
    const QString first = databaseCandidates()[0];
    writeBook(first, simpleSections(1));
    // With every permission gone the file still wins its place: the search asks whether it exists,
    // not whether it can be read.
    QVERIFY(QFile::setPermissions(first, QFileDevice::Permissions()));
    QVERIFY(FileExists(first));
    QCOMPARE(locateDatabase(), first);
    QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner);
}

void BookFileTest::bookLockedByAnotherProgram_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("opens");
    // In SQLite's rollback journal mode an immediate transaction reserves writing but lets others
    // read, while an exclusive one shuts readers out as well.
    QTest::newRow("another program is writing") << "BEGIN IMMEDIATE" << true;
    QTest::newRow("another program holds it alone") << "BEGIN EXCLUSIVE" << false;
}

// The book counts as found either way; a book that cannot be read now is not called "not a book".
void BookFileTest::bookLockedByAnotherProgram() {
    QFETCH(QString, lock);
    QFETCH(bool, opens);
    const QString first = databaseCandidates()[0];
    writeBook(first, simpleSections(3));
    // A second connection plays the other program. It holds its lock until the ROLLBACK at the
    // end, so both the search and the start meet it.
    SqliteDatabase other(first, SqliteDatabase::Mode::ReadWrite);
    other.exec(lock);
    QCOMPARE(locateDatabase(), first);
    scriptedUi->clear();
    StartedProgram main = StartProgram(*scriptedUi);
    if (opens) {
        QVERIFY(main);
        QCOMPARE(main->book().recordCount(), 3);
        QVERIFY(scriptedUi->messages.isEmpty());
    } else {
        // A failed start returns an empty result and shows exactly one critical message, which
        // must blame the lock.
        QVERIFY(!main);
        QCOMPARE(scriptedUi->messages.size(), 1);
        const ShownMessage& message = scriptedUi->messages[0];
        QCOMPARE(message.icon, MsgIcon::Critical);
        QVERIFY2(message.text.contains("another program is using it"), qPrintable(message.text));
        QVERIFY2(!message.text.contains("not an Orrindel book"), qPrintable(message.text));
    }
    main.reset();
    other.exec("ROLLBACK");
}

void BookFileTest::programOpensTheBookInTheCurrentDirectory() {
    if (systemCandidateExists())
        QSKIP("a book is installed in a system folder");
    writeBook("mirval.mdb", simpleSections(3));
    StartedProgram main = StartProgram(*scriptedUi);
    QVERIFY(main);
    QVERIFY(main->database());
    QCOMPARE(main->database()->path(), QString("mirval.mdb"));
    QCOMPARE(main->book().recordCount(), 3);
}

// One line is 61 bytes, so twenty make 1220, well beyond SQLite's 100-byte header: the content is
// what gets the file refused, not its length.
void BookFileTest::textFileIsNotABook() {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.mdb");
    writeText(
        path,
        QByteArray("Just some text, long enough to look like a header of a file.\n").repeated(20));
    expectNotABook(path, "is not an Orrindel book");
}

// A valid SQLite file opens without complaint, so the refusal must come from looking for the
// table, and the message must name it.
void BookFileTest::sqliteFileWithoutTheTableIsNotABook() {
    QTemporaryDir dir;
    const QString path = dir.filePath("other.mdb");
    {
        SqliteDatabase db(path, SqliteDatabase::Mode::Create);
        db.exec("CREATE TABLE other(x)");
    }
    expectNotABook(path, "tblMain");
}

void BookFileTest::missingFieldIsNotABook() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.mdb");
    {
        SqliteDatabase db(path, SqliteDatabase::Mode::Create);
        // Four fields are there and only note is absent, so the message has to name that one.
        db.exec("CREATE TABLE tblMain(ID INTEGER, body TEXT, page INTEGER, roman TEXT)");
    }
    expectNotABook(path, "note");
    // The check never changed the file.
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement columns(db, "SELECT count(*) FROM pragma_table_info('tblMain')");
    QVERIFY(columns.step());
    // Still the four fields created above; a fifth would mean that opening the book had added the
    // missing one.
    QCOMPARE(columns.columnInt64(0), 4);
}

// SQLite can create an empty database when asked to open an absent file; opening a book must throw
// instead and leave nothing behind. A folder given as the path is refused with the same exception
// type.
void BookFileTest::missingFileIsNotCreated() {
    QTemporaryDir dir;
    const QString path = dir.filePath("absent.mdb");
    QVERIFY_THROWS_EXCEPTION(BookError, BookDatabase db(path));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY_THROWS_EXCEPTION(BookError, BookDatabase db(dir.path()));
}

ORRINDEL_TEST_MAIN(BookFileTest)
#include "test_bookfile.moc"
