#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookScan.h"
#include "book/KeptIndex.h"
#include "book/Recordset.h"
#include "book/TextFilter.h"
#include "platform/Sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Enough text for many blocks of the text filter, a word planted in a few sections.
QList<SectionRow> sections(const QString& planted = QStringLiteral("zyzzogeton")) {
    QList<SectionRow> rows;
    for (int i = 0; i < 300; ++i) {
        QString body = QStringLiteral("Section %1 tells of the land and the people in it, of the "
                                      "road and the river. ")
                           .arg(i, 3, 10, QLatin1Char('0'));
        if (i == 7 || i == 150 || i == 299)
            body += planted;
        rows.append({1000 + i, body, 1 + i / 10, QStringLiteral("Romans")});
    }
    return rows;
}

QList<qlonglong> findAll(Recordset& rs, const QString& word) {
    const QString criteria = QStringLiteral("body LIKE '*") + word + QStringLiteral("*'");
    QList<qlonglong> found;
    for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria))
        found << rs.field("ID").toLongLong();
    return found;
}

void corrupt(const QString& path, bool truncate) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
    if (truncate) {
        QVERIFY(file.resize(file.size() / 2));
        return;
    }
    // One byte in the middle, the size kept.
    QVERIFY(file.seek(file.size() / 2));
    char byte = 0;
    QVERIFY(file.getChar(&byte));
    QVERIFY(file.seek(file.size() / 2));
    QVERIFY(file.putChar(char(byte ^ 0x5a)));
}
// Whether a program of its own (SQLite's shell) could take the book to write it now: the
// locks of this process hold it off. Connections of one process, and of a process forked from
// it, see each other's locks inside SQLite, so neither would tell.
bool anotherProgramCanWrite(const QString& path) {
    QProcess shell; // its "database is locked" kept out of the test's output
    shell.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-bail"), path, QStringLiteral("BEGIN EXCLUSIVE;")});
    return shell.waitForFinished() && shell.exitStatus() == QProcess::NormalExit &&
           shell.exitCode() == 0;
}
} // namespace

class KeptIndexTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void usedOnTheNextOpen();
    void notUsedAfterAChange_data();
    void notUsedAfterAChange();
    void usedAfterTheReadersOwnNotes();
    void damagedFilesAreIgnored_data();
    void damagedFilesAreIgnored();
    void outdatedFilesAreRemoved();
    void readingTheBooksStateKeepsItLocked();

private:
    QString bookPath() const { return m_dir->filePath("book.mdb"); }
    // Opens the book and waits until its index is kept (read from the kept files or made).
    void open();
    void close();
    quint64 keptGeneration() const { return m_db->scan().keptKey()->generation; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookDatabase> m_db;
    std::unique_ptr<Recordset> m_rs;
};

void KeptIndexTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    writeBook(bookPath(), sections());
    open();
}

void KeptIndexTest::cleanup() {
    close();
}

void KeptIndexTest::open() {
    m_db = std::make_unique<BookDatabase>(bookPath());
    m_rs = std::make_unique<Recordset>(m_db.get());
    m_rs->refresh();
    m_db->readInBackground();
    QTRY_VERIFY(m_db->scan().finished() && m_db->textFilter() && m_db->scan().keptKey());
}

void KeptIndexTest::close() {
    m_rs.reset();
    m_db.reset();
}

void KeptIndexTest::usedOnTheNextOpen() {
    const quint64 made = keptGeneration();
    close();
    const KeptIndex kept(bookPath());
    QVERIFY(QFileInfo::exists(kept.keyPath()));
    for (const QString& path : {kept.pagesPath(made), kept.indexPath(made), kept.textPath(made, 0)})
        QVERIFY(QFileInfo::exists(path) && !(QFileInfo(path).permissions() & 0x0077)); // own

    m_db = std::make_unique<BookDatabase>(bookPath());
    // The rows are known without counting them.
    QVERIFY(m_db->keptRows());
    QCOMPARE(m_db->keptRows()->count, 300);
    m_rs = std::make_unique<Recordset>(m_db.get());
    m_rs->refresh();
    QCOMPARE(m_rs->recordCount(), 300);
    // Read at once, before the window asks for the background read; no pass: the kept files
    // serve, their text too. The section list hears of the titles once the window asks.
    const QSignalSpy titlesTold(&m_db->scan(), &BookScan::writingTitlesRead);
    QTRY_VERIFY(m_db->scan().finished());
    QCOMPARE(keptGeneration(), made);
    QVERIFY(m_db->textFilter() && m_db->textFilter()->keepsText());
    QVERIFY(m_db->pageIndex());
    QCOMPARE(titlesTold.count(), 0);
    m_db->readInBackground();
    QCOMPARE(titlesTold.count(), 1);
    QCOMPARE(titlesTold.at(0).at(0).toStringList(), QStringList{"Romans"});
    QCOMPARE(findAll(*m_rs, "zyzzogeton"), (QList<qlonglong>{1007, 1150, 1299}));
    QCOMPARE(findAll(*m_rs, "the and"), QList<qlonglong>{});
    m_rs->findFirst("page = 30");
    QCOMPARE(m_rs->field("ID").toLongLong(), 1290);
}

// Each kind of write by another program, between runs or during one, and a book that cannot
// be trusted: the next open reads the book again, and finds see the change.
void KeptIndexTest::notUsedAfterAChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("whileOpen");
    QTest::addColumn<QList<qlonglong>>("found"); // of "zyzzogeton" afterwards
    const QList<qlonglong> all{1007, 1150, 1299};
    for (const bool whileOpen : {false, true}) {
        const char* when = whileOpen ? "while open" : "between runs";
        QTest::addRow("body updated, %s", when)
            << "UPDATE tblMain SET body = body || 'zyzzogeton' WHERE ID = 1100" << whileOpen
            << QList<qlonglong>{1007, 1100, 1150, 1299};
        QTest::addRow("section inserted, %s", when)
            << "INSERT INTO tblMain(ID, body, page, roman) VALUES(5000, 'zyzzogeton', 40, 'R')"
            << whileOpen << QList<qlonglong>{1007, 1150, 1299, 5000};
        QTest::addRow("section deleted, %s", when)
            << "DELETE FROM tblMain WHERE ID = 1150" << whileOpen << QList<qlonglong>{1007, 1299};
    }
    QTest::newRow("another book of the same size") << "replace" << false << QList<qlonglong>{};
    QTest::newRow("the book in WAL mode") << "PRAGMA journal_mode = WAL" << false << all;
}

void KeptIndexTest::notUsedAfterAChange() {
    QFETCH(QString, change);
    QFETCH(bool, whileOpen);
    QFETCH(QList<qlonglong>, found);
    const quint64 made = keptGeneration();
    if (!whileOpen)
        close();
    if (change == "replace") {
        // The same shape and size, another word: renamed over the book, as a copy is.
        const QString other = m_dir->filePath("other.mdb");
        writeBook(other, sections(QStringLiteral("quetzalcoa")));
        QCOMPARE(QFileInfo(other).size(), QFileInfo(bookPath()).size());
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(bookPath()).constData()) == 0);
    } else {
        SqliteDatabase(bookPath(), SqliteDatabase::Mode::ReadWrite).exec(change);
    }
    close();
    m_db = std::make_unique<BookDatabase>(bookPath());
    QVERIFY(!m_db->keptRows());
    m_rs = std::make_unique<Recordset>(m_db.get());
    m_rs->refresh();
    m_db->readInBackground();
    QTRY_VERIFY(m_db->scan().finished() && m_db->textFilter());
    QCOMPARE(findAll(*m_rs, "zyzzogeton"), found);
    if (change.contains("WAL")) {
        QVERIFY(!m_db->scan().keptKey()); // nothing kept for it either
        return;
    }
    QTRY_VERIFY(m_db->scan().keptKey());
    QVERIFY(keptGeneration() != made);
    if (change == "replace")
        QCOMPARE(findAll(*m_rs, "quetzalcoa"), (QList<qlonglong>{1007, 1150, 1299}));
    // The outdated files are gone.
    QTRY_VERIFY(!QFileInfo::exists(KeptIndex(bookPath()).indexPath(made)));
}

// The reader's notes change the book's header but not its text: the run that wrote them keeps
// the index for the next.
void KeptIndexTest::usedAfterTheReadersOwnNotes() {
    const quint64 made = keptGeneration();
    m_rs->findFirst("ID = 1010");
    m_rs->setNote(QStringLiteral("a note"));
    m_rs->findFirst("ID = 1200");
    m_rs->setNote(QStringLiteral("another"));
    close();
    m_db = std::make_unique<BookDatabase>(bookPath());
    QVERIFY(m_db->keptRows());
    m_db->readInBackground();
    QTRY_VERIFY(m_db->scan().finished() && m_db->textFilter());
    QCOMPARE(keptGeneration(), made);
}

void KeptIndexTest::damagedFilesAreIgnored_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("truncate");
    for (const char* file : {"key", "pages", "index", "text"}) {
        QTest::addRow("%s cut short", file) << file << true;
        QTest::addRow("%s changed", file) << file << false;
    }
}

void KeptIndexTest::damagedFilesAreIgnored() {
    QFETCH(QString, file);
    QFETCH(bool, truncate);
    const quint64 made = keptGeneration();
    close();
    const KeptIndex kept(bookPath());
    corrupt(file == "key"     ? kept.keyPath()
            : file == "pages" ? kept.pagesPath(made)
            : file == "index" ? kept.indexPath(made)
                              : kept.textPath(made, 0),
            truncate);
    m_db = std::make_unique<BookDatabase>(bookPath());
    m_rs = std::make_unique<Recordset>(m_db.get());
    m_rs->refresh();
    QCOMPARE(m_rs->recordCount(), 300);
    m_db->readInBackground();
    // The book is read again, and its index kept anew.
    QTRY_VERIFY(m_db->scan().finished() && m_db->textFilter() && m_db->scan().keptKey());
    QVERIFY(keptGeneration() != made);
    QCOMPARE(findAll(*m_rs, "zyzzogeton"), (QList<qlonglong>{1007, 1150, 1299}));
    QCOMPARE(findAll(*m_rs, "the and"), QList<qlonglong>{});
}

// What a run stopped at exit left, an older generation, and the files of a book that is gone
// go at the next start; a file that another run may be writing stays.
void KeptIndexTest::outdatedFilesAreRemoved() {
    const quint64 made = keptGeneration();
    close();
    const KeptIndex kept(bookPath());
    const QString unfinished = kept.textPath(made + 1, 2) + QStringLiteral(".part");
    const QString older = kept.indexPath(made + 2);
    const QString gone = m_dir->filePath("gone.mdb");
    writeBook(gone, sections());
    const KeptIndex ofGone(gone);
    QVERIFY(ofGone.write(*KeptIndex::bookState(gone), {made, 300, 1, 300}));
    QVERIFY(QFile::remove(gone));
    const QString ofAnother = KeptIndex(m_dir->filePath("another.mdb")).indexPath(7) + ".part";
    for (const QString& path : {unfinished, older, ofGone.indexPath(made), ofAnother}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    open();
    QTRY_VERIFY(!QFileInfo::exists(unfinished) && !QFileInfo::exists(older) &&
                !QFileInfo::exists(ofGone.indexPath(made)) && !QFileInfo::exists(ofGone.keyPath()));
    QVERIFY(QFileInfo::exists(ofAnother));
    QVERIFY(QFileInfo::exists(kept.indexPath(made)));
    QVERIFY(QFileInfo::exists(kept.textPath(made, 0)));
}

// The book's state is read for the key while this program's connections may be reading the
// book (the background read, a find) or writing a note: closing a descriptor of the file would
// drop their locks, and another program could write under them.
void KeptIndexTest::readingTheBooksStateKeepsItLocked() {
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("SQLite's shell (sqlite3) is not installed");
    close();
    SqliteDatabase reader(bookPath(), SqliteDatabase::Mode::ReadOnly);
    reader.exec(QStringLiteral("BEGIN"));
    {
        SqliteStatement count(reader, QStringLiteral("SELECT count(*) FROM tblMain"));
        QVERIFY(count.step());
        QVERIFY(!anotherProgramCanWrite(bookPath()));
        for (int i = 0; i < 2; ++i) // the second time on the descriptor kept
            QVERIFY(KeptIndex::bookState(bookPath()));
        QVERIFY(!anotherProgramCanWrite(bookPath()));
    }
    reader.exec(QStringLiteral("COMMIT"));
    QVERIFY(anotherProgramCanWrite(bookPath()));
}

ORRINDEL_TEST_MAIN(KeptIndexTest)
#include "test_keptindex.moc"
