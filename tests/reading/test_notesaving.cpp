// When a typed note reaches the book: soon after the last keystroke, when the box is left, and
// for notes kept from failed writes, as soon as the book takes writes again.
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "platform/Sqlite.h"
#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>

namespace {
bool remount(const QString& folder, bool readOnly) {
    const QByteArray path = QFile::encodeName(folder);
    return mount(nullptr, path.constData(), nullptr,
                 MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

// The book's folder mounted read-only in a mount namespace of this process alone, as a book
// on a read-only medium is. False where the system does not allow it.
bool mountReadOnly(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           remount(folder, true);
}
} // namespace

class NoteSavingTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();
    void typedNoteIsWrittenSoonAfterTheLastKeystroke();
    void leavingTheBoxWritesAtOnce();
    void keptNotesFollowTheNextWriteThatWorks();
    void keptNotesAreTriedAgainOnTheirOwn();
    void failuresWhileTypingAreToldOnce();
    // Last: it leaves this process in a mount namespace of its own.
    void readOnlyBookIsToldAndTakesNotesOnceWritable();

private:
    Preferences preferences;
    std::unique_ptr<ReadingSession> session;
};

void NoteSavingTest::cleanup() {
    session.reset();
}

void NoteSavingTest::typedNoteIsWrittenSoonAfterTheLastKeystroke() {
    session = openSessionOn(simpleSections(3), preferences);
    session->notes().edit("typed");
    QCOMPARE(storedNote(1000), QVariant(QString())); // not at every keystroke
    QTRY_COMPARE_WITH_TIMEOUT(storedNote(1000), QVariant("typed"), 10000);
    QVERIFY(!session->notes().hasPendingEdit());
    QVERIFY(scriptedUi->messages.isEmpty());
}

void NoteSavingTest::leavingTheBoxWritesAtOnce() {
    session = openSessionOn(simpleSections(3), preferences);
    session->notes().edit("left");
    session->notes().boxLeft();
    QCOMPARE(storedNote(1000), QVariant("left"));
    // An emptied box left by the reader is stored as one space.
    session->notes().edit(QString());
    session->notes().boxLeft();
    QCOMPARE(storedNote(1000), QVariant(" "));
}

void NoteSavingTest::keptNotesFollowTheNextWriteThatWorks() {
    session = openSessionOn(simpleSections(3), preferences);
    auto other =
        std::make_unique<SqliteDatabase>(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    other->exec("BEGIN IMMEDIATE");
    session->notes().edit("kept");
    session->book().moveNext();
    QCOMPARE(session->notes().keptNoteCount(), 1);
    other->exec("ROLLBACK");
    session->notes().edit("second");
    session->notes().boxLeft();
    QCOMPARE(storedNote(1010), QVariant("second"));
    QTRY_COMPARE(storedNote(1000), QVariant("kept"));
    QCOMPARE(session->notes().keptNoteCount(), 0);
    QCOMPARE(scriptedUi->messages.size(), 1);
}

void NoteSavingTest::keptNotesAreTriedAgainOnTheirOwn() {
    session = openSessionOn(simpleSections(3), preferences);
    auto other =
        std::make_unique<SqliteDatabase>(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    other->exec("BEGIN IMMEDIATE");
    session->notes().edit("waiting");
    session->book().moveNext();
    QCOMPARE(scriptedUi->messages.size(), 1);
    other->exec("ROLLBACK");
    // Nothing else is written: the kept note goes in by itself, without another word.
    QTRY_COMPARE_WITH_TIMEOUT(storedNote(1000), QVariant("waiting"), 20000);
    QCOMPARE(session->notes().keptNoteCount(), 0);
    QCOMPARE(scriptedUi->messages.size(), 1);
}

void NoteSavingTest::failuresWhileTypingAreToldOnce() {
    session = openSessionOn(simpleSections(3), preferences);
    auto other =
        std::make_unique<SqliteDatabase>(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    other->exec("BEGIN IMMEDIATE");
    session->notes().edit("a");
    QTRY_COMPARE_WITH_TIMEOUT(scriptedUi->messages.size(), 1, 20000);
    QVERIFY(scriptedUi->messages[0].text.startsWith("Your note could not be saved:"));
    session->notes().edit("ab");
    session->notes().boxLeft();
    QCOMPARE(scriptedUi->messages.size(), 1);
    other->exec("ROLLBACK");
    session->notes().edit("abc");
    session->notes().boxLeft();
    QCOMPARE(storedNote(1000), QVariant("abc"));
    QCOMPARE(scriptedUi->messages.size(), 1);
}

void NoteSavingTest::readOnlyBookIsToldAndTakesNotesOnceWritable() {
    const QString folder = QFileInfo(firstCandidateBookPath()).absolutePath();
    writeBook(firstCandidateBookPath(), simpleSections(3));
    if (!mountReadOnly(folder))
        QSKIP("this system does not let the test mount the book's folder read-only");
    session = std::make_unique<ReadingSession>(*scriptedUi, preferences);
    session->setBook(std::make_unique<BookDatabase>(firstCandidateBookPath()));
    session->openWholeBook();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY(scriptedUi->messages[0].text.startsWith("Your notes cannot be saved for now: "));
    QVERIFY(scriptedUi->messages[0].text.contains("can only be read"));
    session->openWholeBook();
    QCOMPARE(scriptedUi->messages.size(), 1); // once a run

    session->notes().edit("on a read-only book");
    session->book().moveNext();
    QCOMPARE(session->notes().keptNoteCount(), 1);
    QVERIFY(remount(folder, false));
    QTRY_COMPARE_WITH_TIMEOUT(storedNote(1000), QVariant("on a read-only book"), 20000);
    QCOMPARE(session->notes().keptNoteCount(), 0);
    session.reset();
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH); // so the folder can be removed
}

ORRINDEL_TEST_MAIN(NoteSavingTest)
#include "test_notesaving.moc"
