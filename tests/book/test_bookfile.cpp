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
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
void removeCandidates() {
    for (const QString& path : databaseCandidates()) {
        const QFileInfo info(path);
        if (info.isDir())
            QDir(path).removeRecursively();
        else if (info.absolutePath().startsWith(QDir::homePath()))
            QFile::remove(path);
    }
}

bool systemCandidateExists() {
    for (const QString& path : databaseCandidates())
        if (!QFileInfo(path).absoluteFilePath().startsWith(QDir::homePath()) && FileExists(path))
            return true;
    return false;
}

void writeText(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    void cleanup() { removeCandidates(); }
    void firstCandidateWinsOverCurrentDirectory();
    void currentDirectoryAloneIsCandidateThree();
    void noCandidateFound();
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
    QCOMPARE(candidates.size(), 11);
    QCOMPARE(candidates[2], QString("mirval.mdb"));
    QCOMPARE(QFileInfo(candidates[3]).absoluteFilePath(),
             QDir::current().absoluteFilePath("mirval.mdb"));
    writeBook(candidates[0], simpleSections(1));
    writeBook("mirval.mdb", simpleSections(2));
    QCOMPARE(locateDatabase(), candidates[0]);
}

void BookFileTest::currentDirectoryAloneIsCandidateThree() {
    if (systemCandidateExists())
        QSKIP("a book is installed in a system folder");
    writeBook("mirval.mdb", simpleSections(1));
    QCOMPARE(locateDatabase(), QString("mirval.mdb"));
}

void BookFileTest::noCandidateFound() {
    if (systemCandidateExists())
        QSKIP("a book is installed in a system folder");
    QCOMPARE(locateDatabase(), QString());
    QVERIFY(!FileExists(QString()));
    QVERIFY(!FileExists(QDir::current().absoluteFilePath("absent.mdb")));
}

void BookFileTest::folderIsNotAFile() {
    const QString first = databaseCandidates()[0];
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
    QVERIFY(QFile::setPermissions(first, QFileDevice::Permissions()));
    QVERIFY(FileExists(first));
    QCOMPARE(locateDatabase(), first);
    QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner);
}

void BookFileTest::bookLockedByAnotherProgram_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("opens");
    QTest::newRow("another program is writing") << "BEGIN IMMEDIATE" << true;
    QTest::newRow("another program holds it alone") << "BEGIN EXCLUSIVE" << false;
}

// The book counts as found either way; a book that cannot be read now is not called "not a book".
void BookFileTest::bookLockedByAnotherProgram() {
    QFETCH(QString, lock);
    QFETCH(bool, opens);
    const QString first = databaseCandidates()[0];
    writeBook(first, simpleSections(3));
    SqliteDatabase other(first, SqliteDatabase::Mode::ReadWrite);
    other.exec(lock);
    QCOMPARE(locateDatabase(), first);
    scriptedUi->clear();
    auto main = StartProgram(*scriptedUi);
    if (opens) {
        QVERIFY(main);
        QCOMPARE(main->book().recordCount(), 3);
        QVERIFY(scriptedUi->messages.isEmpty());
    } else {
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
    auto main = StartProgram(*scriptedUi);
    QVERIFY(main);
    QVERIFY(main->database());
    QCOMPARE(main->database()->path(), QString("mirval.mdb"));
    QCOMPARE(main->book().recordCount(), 3);
}

void BookFileTest::textFileIsNotABook() {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.mdb");
    writeText(
        path,
        QByteArray("Just some text, long enough to look like a header of a file.\n").repeated(20));
    expectNotABook(path, "is not an Orrindel book");
}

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
        db.exec("CREATE TABLE tblMain(ID INTEGER, body TEXT, page INTEGER, roman TEXT)");
    }
    expectNotABook(path, "note");
    // The check never changed the file.
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement columns(db, "SELECT count(*) FROM pragma_table_info('tblMain')");
    QVERIFY(columns.step());
    QCOMPARE(columns.columnInt64(0), 4);
}

void BookFileTest::missingFileIsNotCreated() {
    QTemporaryDir dir;
    const QString path = dir.filePath("absent.mdb");
    QVERIFY_THROWS_EXCEPTION(BookError, BookDatabase db(path));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY_THROWS_EXCEPTION(BookError, BookDatabase db(dir.path()));
}

ORRINDEL_TEST_MAIN(BookFileTest)
#include "test_bookfile.moc"
