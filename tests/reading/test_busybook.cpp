// A book that another program holds locked while a note is written: a short lock is waited
// out; a longer one is told, and the note kept until the book takes it.
#include "TestEnv.h"

#include "platform/Sqlite.h"
#include "reading/NoteBinding.h"
#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QTest>
#include <chrono>
#include <future>
#include <thread>

namespace {
// Another program's connection holding a lock from a thread of its own, since the write being
// tested waits in this one. The lock is taken when the constructor returns.
class OtherProgramLock {
public:
    explicit OtherProgramLock(const char* begin) {
        std::promise<void> locked;
        std::future<void> isLocked = locked.get_future();
        m_thread = std::thread([this, begin, locked = std::move(locked)]() mutable {
            SqliteDatabase other(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
            other.exec(QString::fromLatin1(begin));
            locked.set_value();
            m_release.get_future().wait();
            other.exec("ROLLBACK");
        });
        isLocked.wait();
    }
    // Lets go after `delay`, counted from now, while this thread carries on.
    void releaseAfter(std::chrono::milliseconds delay) {
        m_timer = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            release();
        });
    }
    void release() {
        std::call_once(m_released, [this] { m_release.set_value(); });
    }
    ~OtherProgramLock() {
        if (m_timer.joinable())
            m_timer.join();
        release();
        m_thread.join();
    }

private:
    std::promise<void> m_release;
    std::once_flag m_released;
    std::thread m_thread;
    std::thread m_timer;
};
} // namespace

class BusyBookTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void shortLockIsWaitedOut_data();
    void shortLockIsWaitedOut();
    void longerLockIsToldAndTheNoteKept_data();
    void longerLockIsToldAndTheNoteKept();

private:
    Preferences preferences;
};

void BusyBookTest::shortLockIsWaitedOut_data() {
    QTest::addColumn<QString>("begin");
    QTest::newRow("another program writing") << "BEGIN IMMEDIATE";
    QTest::newRow("another program holding the book alone") << "BEGIN EXCLUSIVE";
}

// A save that failed at once with "database is locked" while a backup or another program had
// the book for a moment.
void BusyBookTest::shortLockIsWaitedOut() {
    QFETCH(QString, begin);
    auto session = openSessionOn(simpleSections(3), preferences);
    {
        OtherProgramLock lock(qPrintable(begin));
        session->notes().edit("waited for");
        lock.releaseAfter(std::chrono::milliseconds(SqliteBusyTimeoutMs / 4));
        session->notes().boxLeft();
    }
    QVERIFY2(scriptedUi->messages.isEmpty(), qPrintable(scriptedUi->messages.value(0).text));
    QCOMPARE(session->notes().keptNoteCount(), 0);
    QCOMPARE(storedNote(1000), QVariant("waited for"));
}

void BusyBookTest::longerLockIsToldAndTheNoteKept_data() {
    shortLockIsWaitedOut_data();
}

void BusyBookTest::longerLockIsToldAndTheNoteKept() {
    QFETCH(QString, begin);
    auto session = openSessionOn(simpleSections(3), preferences);
    {
        // Held until the save has given up.
        OtherProgramLock lock(qPrintable(begin));
        session->notes().edit("kept while locked");
        session->notes().boxLeft();
        QCOMPARE(scriptedUi->messages.size(), 1);
        QVERIFY2(scriptedUi->messages[0].text.contains("database is locked"),
                 qPrintable(scriptedUi->messages[0].text));
        QCOMPARE(session->notes().keptNoteCount(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(storedNote(1000), QVariant("kept while locked"), 20000);
    QCOMPARE(session->notes().keptNoteCount(), 0);
    QCOMPARE(scriptedUi->messages.size(), 1);
}

ORRINDEL_TEST_MAIN(BusyBookTest)
#include "test_busybook.moc"
