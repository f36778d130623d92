// One running program per book: a later start on the same book, however its path is spelled,
// finds the running program and asks it to come forward; another book runs on its own; the
// socket takes nothing but the one request; a socket left by a program that died is replaced.
// The later start runs on a thread of its own, since it waits for the answer while the first
// program answers from its event loop.
#include "TestEnv.h"

#include "app/ExclusiveFileLock.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
// Runs `work` on a thread of its own while this thread's events go on.
template <typename Work> auto onOtherThread(Work work) {
    decltype(work()) result{};
    std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
    thread->start();
    if (!QTest::qWaitFor([&] { return thread->isFinished(); }, 20000))
        qFatal("the other start did not end");
    return result;
}

SingleInstance::Outcome laterStart(const QString& book) {
    return onOtherThread([book] { return SingleInstance(book).outcome(); });
}

// What the running program answers to `request`, until it closes the connection.
QByteArray answerTo(const QString& server, const QByteArray& request) {
    return onOtherThread([server, request] {
        QLocalSocket socket;
        socket.connectToServer(server);
        if (!socket.waitForConnected(5000))
            return QByteArray("(no connection)");
        socket.write(request);
        socket.waitForBytesWritten(5000);
        QByteArray answer;
        while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(10000))
            answer += socket.readAll();
        return answer + socket.readAll();
    });
}

QString serverFor(const QString& book) {
    return SingleInstance::serverName(QFileInfo(book).canonicalFilePath(), QDir::homePath());
}
} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameBookRaisesTheRunningProgram_data();
    void sameBookRaisesTheRunningProgram();
    void anotherBookRunsOnItsOwn();
    void noBookIsNotGuarded();
    void onlyTheRaiseRequestIsTaken_data();
    void onlyTheRaiseRequestIsTaken();
    void socketLeftByAnEndedProgramIsReplaced();
    void runningProgramThatDoesNotAnswer();
    void startsAtOnceTakeTurnsAtTheClaim();

private:
    QTemporaryDir m_runtime; // the user's private runtime folder
    QString m_book;
    QString m_otherBook;
};

void SingleInstanceTest::initTestCase() {
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    m_book = writeBook(QDir::home().filePath("book/mirval.mdb"), simpleSections(3));
    m_otherBook = writeBook(QDir::home().filePath("other/mirval.mdb"), simpleSections(3));
    QVERIFY(
        QFile::link(QDir::home().filePath("book/mirval.mdb"), QDir::home().filePath("linked.mdb")));
}

void SingleInstanceTest::sameBookRaisesTheRunningProgram_data() {
    QTest::addColumn<QString>("spelling");
    QTest::newRow("the same path") << QDir::home().filePath("book/mirval.mdb");
    QTest::newRow("through ..") << QDir::home().filePath("other/../book/mirval.mdb");
    QTest::newRow("relative") << QStringLiteral("book/mirval.mdb");
    QTest::newRow("through a link") << QDir::home().filePath("linked.mdb");
}

void SingleInstanceTest::sameBookRaisesTheRunningProgram() {
    QFETCH(QString, spelling);
    SingleInstance first(m_book);
    QCOMPARE(first.outcome(), SingleInstance::Outcome::Running);
    QVERIFY(!first.endsThisStart());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    QCOMPARE(laterStart(spelling), SingleInstance::Outcome::Raised);
    QCOMPARE(raised.size(), 1);
    // The first program still has the book.
    QCOMPARE(laterStart(m_book), SingleInstance::Outcome::Raised);
    QCOMPARE(raised.size(), 2);
}

void SingleInstanceTest::anotherBookRunsOnItsOwn() {
    SingleInstance first(m_book);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(laterStart(m_otherBook), SingleInstance::Outcome::Running);
    QCOMPARE(raised.size(), 0);
    // The same book under another user's home is another program's.
    QVERIFY(serverFor(m_book) != SingleInstance::serverName(QFileInfo(m_book).canonicalFilePath(),
                                                            QStringLiteral("/home/someone")));
}

void SingleInstanceTest::noBookIsNotGuarded() {
    for (const QString& book : {QString(), QDir::home().filePath("missing.mdb")}) {
        const SingleInstance start(book);
        QCOMPARE(start.outcome(), SingleInstance::Outcome::Unguarded);
        QVERIFY(!start.endsThisStart());
        QVERIFY(start.message().isEmpty());
    }
}

void SingleInstanceTest::onlyTheRaiseRequestIsTaken_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("raises");
    QTest::newRow("raise") << QByteArray("raise\n") << true;
    QTest::newRow("in capitals") << QByteArray("RAISE\n") << false;
    QTest::newRow("a file") << QByteArray("/etc/passwd\n") << false;
    QTest::newRow("a command") << QByteArray("open other.mdb\n") << false;
    QTest::newRow("a long line") << QByteArray(5000, 'r') << false;
    QTest::newRow("no end of line") << QByteArray("raise") << false;
}

void SingleInstanceTest::onlyTheRaiseRequestIsTaken() {
    QFETCH(QByteArray, request);
    QFETCH(bool, raises);
    SingleInstance first(m_book);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(answerTo(serverFor(m_book), request),
             raises ? SingleInstance::RaisedAnswer : QByteArray());
    QCOMPARE(raised.size(), raises ? 1 : 0);
    // It goes on answering.
    QCOMPARE(laterStart(m_book), SingleInstance::Outcome::Raised);
}

void SingleInstanceTest::socketLeftByAnEndedProgramIsReplaced() {
    {
        // A program that was killed leaves its socket behind, with nobody listening on it.
        QFile left(serverFor(m_book));
        QVERIFY(left.open(QIODevice::WriteOnly));
    }
    SingleInstance first(m_book);
    QCOMPARE(first.outcome(), SingleInstance::Outcome::Running);
    QCOMPARE(laterStart(m_book), SingleInstance::Outcome::Raised);
}

void SingleInstanceTest::runningProgramThatDoesNotAnswer() {
    // Something has the book's socket but never answers (a program that hangs): the later
    // start says so and does not open the book beside it.
    QLocalServer hanging;
    hanging.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(hanging.listen(serverFor(m_book)));
    const QString message = onOtherThread([this] {
        const SingleInstance start(m_book);
        return start.outcome() == SingleInstance::Outcome::NotAnswering && start.endsThisStart()
                   ? start.message()
                   : QString();
    });
    QCOMPARE(message, QStringLiteral("Orrindel already has the book %1 open, but does not "
                                     "answer: this start ends.\n")
                          .arg(QFileInfo(m_book).canonicalFilePath()));
}

void SingleInstanceTest::startsAtOnceTakeTurnsAtTheClaim() {
    const QString path = QDir(m_runtime.path()).filePath("claim.lock");
    {
        const ExclusiveFileLock first(path, 0);
        QVERIFY(first.held());
        QVERIFY(!ExclusiveFileLock(path, 50).held());
    }
    QVERIFY(!QFile::exists(path)); // let go: removed
    const ExclusiveFileLock next(path, 0);
    QVERIFY(next.held());
    QVERIFY(!ExclusiveFileLock(QDir(m_runtime.path()).filePath("missing/claim.lock"), 0).held());
}

ORRINDEL_TEST_MAIN(SingleInstanceTest)
#include "test_singleinstance.moc"
