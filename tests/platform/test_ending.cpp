// The plumbing of the program's ends from outside: termination signals reach the event loop,
// and an exit() while a guard lives runs its save first.
#include "TestEnv.h"

#include "platform/AbruptExit.h"
#include "platform/TerminationSignals.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool inChild = false;
} // namespace

#ifdef __SANITIZE_ADDRESS__
// A child ends through exit() with all this process holds still allocated; the leak check at
// that exit would only report (and turn into its exit status) what the test never freed.
extern "C" int __lsan_is_turned_off() {
    return inChild ? 1 : 0;
}
#endif

namespace {
// Runs `body` in a child process; its exit status, or -1 when it did not exit normally.
int exitStatusOf(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        inChild = true;
        body();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void markFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("saved");
}
} // namespace

class EndingTest : public QObject {
    Q_OBJECT
private slots:
    void signalReachesTheEventLoop_data();
    void signalReachesTheEventLoop();
    void defaultActionComesBack();
    void exitRunsTheSaveFirst_data();
    void exitRunsTheSaveFirst();
};

void EndingTest::signalReachesTheEventLoop_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void EndingTest::signalReachesTheEventLoop() {
    QFETCH(int, signalNumber);
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    QCOMPARE(raise(signalNumber), 0); // the process lives on: the handler only took note
    QVERIFY(received.isEmpty());      // told in the event loop, not inside the handler
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received[0][0].toInt(), signalNumber);
}

void EndingTest::defaultActionComesBack() {
    { const TerminationSignals termination; }
    for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action = {};
        QCOMPARE(sigaction(s, nullptr, &action), 0);
        QVERIFY(action.sa_handler == SIG_DFL);
    }
}

void EndingTest::exitRunsTheSaveFirst_data() {
    QTest::addColumn<bool>("guardAlive");
    QTest::newRow("exit while the program runs") << true;
    QTest::newRow("exit after the guard ended") << false;
}

void EndingTest::exitRunsTheSaveFirst() {
    QFETCH(bool, guardAlive);
    const QString marker = QDir::current().filePath("saved-before-exit");
    QFile::remove(marker);
    const int status = exitStatusOf([&] {
        auto guard = std::make_unique<AbruptExitGuard>([&] { markFile(marker); });
        if (!guardAlive)
            guard.reset();
        std::exit(3); // as Qt's X11 plugin ends the process when the display goes away
    });
    QCOMPARE(status, 3);
    QCOMPARE(QFile::exists(marker), guardAlive);
}

ORRINDEL_TEST_MAIN(EndingTest)
#include "test_ending.moc"
