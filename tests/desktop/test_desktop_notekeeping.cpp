// A note against a book that another program holds: locked longer than the program waits, the
// note is kept until the lock ends, or, when the program is ended first, told on standard error,
// kept in the unsaved-notes file and written back at the next start. A note that another
// program changed meanwhile is not overwritten without the reader's choice.
#include "DesktopSession.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sqlite3.h>

using namespace desktop;

namespace {
// The sqlite3 shell holding the book with BEGIN EXCLUSIVE until released: no other connection
// may read or write it meanwhile.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& book) : m_book(book) {
        m_shell.start("sqlite3", {book});
        if (m_shell.waitForStarted())
            m_shell.write("BEGIN EXCLUSIVE;\n");
    }
    ~ExclusiveLock() { release(); }
    bool held() const {
        return waitFor([this] { return isLocked(); }, 10000);
    }
    void release() {
        if (m_shell.state() == QProcess::NotRunning)
            return;
        m_shell.write("ROLLBACK;\n.quit\n");
        m_shell.closeWriteChannel();
        if (!m_shell.waitForFinished(5000))
            m_shell.kill();
    }

private:
    bool isLocked() const {
        sqlite3* db = nullptr;
        bool busy = false;
        if (sqlite3_open_v2(m_book.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK)
            busy = sqlite3_exec(db, "SELECT count(*) FROM tblMain", nullptr, nullptr, nullptr) ==
                   SQLITE_BUSY;
        sqlite3_close(db);
        return busy;
    }
    QString m_book;
    QProcess m_shell;
};

const QString MessageTitle = QStringLiteral("Orrindel");

// The middle of the data control, in the frame "Moving between pages" (left 3570) at 120, 300
// and 2925 x 300 twips.
QPoint dataControlPoint(const ProgramRun& run) {
    return run.mainWindowPoint(3570 + 120 + 2925 / 2.0, 50 + 1095 - 300 - 300 / 2.0);
}

// Answers the message box that is open with Return; true when one was open within `timeoutMs`.
bool answerMessage(ProgramRun& run, int timeoutMs = 10000) {
    if (!waitFor([&] { return run.windowCaptioned(MessageTitle) != 0; }, timeoutMs))
        return false;
    const WindowId box = run.windowCaptioned(MessageTitle);
    run.key("Return");
    return waitFor([&] { return run.windowCaptioned(MessageTitle) != box; });
}

// Answers every message as it comes, until none has come for longer than a failed read or
// write waits (two seconds) and the retry that may come between.
int answerMessagesUntilQuiet(ProgramRun& run) {
    int answered = 0;
    while (answerMessage(run, 7000))
        ++answered;
    return answered;
}
} // namespace

class DesktopNoteKeepingTest : public DesktopTest {
    Q_OBJECT
private slots:
    void noteTypedWhileTheBookIsLocked_data();
    void noteTypedWhileTheBookIsLocked();
    void noteChangedByAnotherProgram_data();
    void noteChangedByAnotherProgram();
};

void DesktopNoteKeepingTest::noteTypedWhileTheBookIsLocked_data() {
    QTest::addColumn<bool>("endedWhileLocked");
    QTest::newRow("the lock ends with a message still open") << false;
    QTest::newRow("SIGTERM while the book is still locked") << true;
}

// The note was gone in 3 of 3 runs: typed, the section left and the messages answered while
// locked, then the lock ended with the last message open, or the program was ended.
void DesktopNoteKeepingTest::noteTypedWhileTheBookIsLocked() {
    QFETCH(bool, endedWhileLocked);
    QVERIFY(startOn(simpleSections(3)));
    ExclusiveLock lock(program().bookPath());
    QVERIFY(lock.held());
    const QString note = QStringLiteral("typed while locked");
    program().typeIntoNote(note);
    // The data control takes the focus: the box is left, and its note cannot be written.
    // "Your note could not be saved: database is locked"
    program().click(dataControlPoint(program()));
    QVERIFY2(answerMessage(program()), qPrintable(program().describeWindows()));
    // The next section: the same message again, then the page that cannot be read.
    program().key("Right");
    QVERIFY2(answerMessage(program()), qPrintable(program().describeWindows()));
    if (!endedWhileLocked) {
        // "database is locked": that message stays open while the lock ends.
        QVERIFY(waitFor([&] { return program().windowCaptioned(MessageTitle) != 0; }));
        lock.release();
        QVERIFY2(waitFor([&] { return program().note(1000).trimmed() == note; }, 20000),
                 qPrintable(program().note(1000)));
        answerMessagesUntilQuiet(program());
        QVERIFY(program().isRunning());
        return;
    }
    answerMessagesUntilQuiet(program());
    program().sendSignal(SIGTERM);
    QVERIFY(program().waitForExit(20000));
    QCOMPARE(program().exitCode(), 0);
    const QString told = program().output();
    QVERIFY2(told.contains("The note of section 1000 could not be saved (database is locked); "
                           "it is kept in ") &&
                 told.contains(note),
             qPrintable(told));
    const QString kept = program().home() + "/.local/share/mirval/unsaved-notes.txt";
    QFile file(kept);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kept));
    QVERIFY(file.readAll().contains("section: 1000\nbefore:\nnote:\n|  typed while locked\nend\n"));
    file.close();
    lock.release();
    QCOMPARE(program().note(1000).trimmed(), QString());

    // The next start asks whether to write it; Return is Yes.
    std::unique_ptr<ProgramRun> next = program().anotherStart();
    QVERIFY(next->startProcess());
    QVERIFY2(answerMessage(*next, 60000), qPrintable(next->output()));
    QVERIFY(waitFor([&] { return next->note(1000).trimmed() == note; }));
    // The file goes right after the write.
    QVERIFY(waitFor([&] { return !QFile::exists(kept); }));
    next->key("ctrl+x");
    QVERIFY(next->waitForExit());
    QCOMPARE(next->note(1000).trimmed(), note);
}

void DesktopNoteKeepingTest::noteChangedByAnotherProgram_data() {
    QTest::addColumn<QString>("answerKeys");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Return keeps both, joined") << "Return"
                                               << "changed elsewhere\r\n\r\nas loaded, and mine";
    QTest::newRow("Alt+M keeps mine") << "alt+m"
                                      << "as loaded, and mine";
    QTest::newRow("Alt+B keeps the book's") << "alt+b"
                                            << "changed elsewhere";
}

void DesktopNoteKeepingTest::noteChangedByAnotherProgram() {
    QFETCH(QString, answerKeys);
    QFETCH(QString, kept);
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QStringLiteral("as loaded");
    QVERIFY(startOn(rows));
    program().typeIntoNote(", and");
    QCOMPARE(QProcess::execute("sqlite3", {program().bookPath(), "UPDATE tblMain SET note = "
                                                                 "'changed elsewhere' WHERE ID = "
                                                                 "1000"}),
             0);
    program().typeText(" mine");
    // Written two seconds after the last keystroke: the question comes first.
    QVERIFY(waitFor([&] { return program().windowCaptioned(MessageTitle) != 0; }));
    QCOMPARE(program().note(1000), QString("changed elsewhere"));
    program().key(answerKeys);
    QVERIFY(program().waitForNoWindow(MessageTitle));
    QVERIFY2(waitFor([&] { return program().note(1000) == kept; }),
             qPrintable(program().note(1000)));
    program().key("ctrl+x");
    QVERIFY(program().waitForExit());
    QCOMPARE(program().note(1000), kept);
    QVERIFY(!QFile::exists(program().home() + "/.local/share/mirval/unsaved-notes.txt"));
}

QTEST_GUILESS_MAIN(DesktopNoteKeepingTest)
#include "test_desktop_notekeeping.moc"
