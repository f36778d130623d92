// A note the book refused is never dropped: whatever moved the reader away, it is written as soon
// as the book takes it or, at the end of the run, kept in the unsaved-notes file (and told on
// standard error) for the next start to write back. A note that another program changed
// meanwhile is never overwritten without the reader's choice.
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "platform/Sqlite.h"
#include "reading/ReadingSession.h"
#include "reading/UnsavedNotes.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {
// What this process writes on standard error while one lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    QString text() {
        restore();
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void restore() {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

QStringList keptInFile() {
    QStringList kept;
    for (const UnsavedNote& note : readUnsavedNotes(unsavedNotesPath()))
        kept << QString::number(note.section) + ": " + note.text;
    return kept;
}

std::unique_ptr<SqliteDatabase> otherProgram() {
    return std::make_unique<SqliteDatabase>(firstCandidateBookPath(),
                                            SqliteDatabase::Mode::ReadWrite);
}

const QString TwoLines = QStringLiteral("first line\r\nsecond line");
} // namespace

class NoteKeepingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unsavedNotesFileReadsBackExactly_data();
    void unsavedNotesFileReadsBackExactly();
    void refusedNoteSurvivesEveryMove_data();
    void refusedNoteSurvivesEveryMove();
    void endWhileAMessageIsOpen_data();
    void endWhileAMessageIsOpen();
    void fileThatCannotBeWrittenLeavesTheTextOnStandardError();
    void nextStartOffersTheKeptNotes();
    void twoRunsKeptANoteForOneSection();
    void keptNotesOfABookThatCannotBeRead();
    void changedInTheBookMeanwhile_data();
    void changedInTheBookMeanwhile();
    void endWhileAskingWhichNoteToKeep();

private:
    std::unique_ptr<ReadingSession> reopen();
    void finishTelling(const QString& told, const QString& noteText, const QString& message);
    Preferences preferences;
    std::unique_ptr<ReadingSession> session;
};

void NoteKeepingTest::init() {
    clearSettings();
    scriptedUi->clear();
}

void NoteKeepingTest::cleanup() {
    session.reset();
}

// A later run on the same book, as the program starts it.
std::unique_ptr<ReadingSession> NoteKeepingTest::reopen() {
    auto next = std::make_unique<ReadingSession>(*scriptedUi, preferences);
    next->setBook(std::make_unique<BookDatabase>(firstCandidateBookPath()));
    next->openWholeBook();
    next->offerUnsavedNotes();
    return next;
}

// Ends the run with a note the book refuses: standard error says `told` and gives the note's
// text (plain line breaks), and the reader gets one message that holds `message`.
void NoteKeepingTest::finishTelling(const QString& told, const QString& noteText,
                                    const QString& message) {
    scriptedUi->clear();
    StandardErrorCapture stderrText;
    session->finish();
    const QString written = stderrText.text();
    QVERIFY2(written.contains(told) && written.contains(noteText), qPrintable(written));
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY2(scriptedUi->messages[0].text.contains(message),
             qPrintable(scriptedUi->messages[0].text));
}

void NoteKeepingTest::unsavedNotesFileReadsBackExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("lines ending CR LF") << TwoLines;
    QTest::newRow("a trailing line break and empty lines") << "a\r\n\r\n\r\n";
    QTest::newRow("lone LF and lone CR") << "a\nb\rc";
    QTest::newRow("lines that look like the file's own") << "end\r\n| x\r\nbook: y\r\nnote:";
    QTest::newRow("one space") << " ";
    QTest::newRow("empty") << "";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("caf\u00e9 \u2013 \u20ac \U0001F600");
}

void NoteKeepingTest::unsavedNotesFileReadsBackExactly() {
    QFETCH(QString, text);
    const QList<UnsavedNote> notes = {{"/books/a b.mdb", 1000, "was\r\nthere", text},
                                      {"/books/other.mdb", 7, QString(), "x"}};
    QCOMPARE(parseUnsavedNotes(unsavedNotesText(notes)), notes);

    QVERIFY(updateUnsavedNotes(unsavedNotesPath(), {}, notes).isEmpty());
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()), notes);
    // Each note once; the file goes with its last note.
    QVERIFY(updateUnsavedNotes(unsavedNotesPath(), {notes[1]}, {notes[0]}).isEmpty());
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()), QList<UnsavedNote>{notes[0]});
    QVERIFY(updateUnsavedNotes(unsavedNotesPath(), {notes[0]}, {}).isEmpty());
    QVERIFY(!QFile::exists(unsavedNotesPath()));
}

void NoteKeepingTest::refusedNoteSurvivesEveryMove_data() {
    QTest::addColumn<QString>("move");
    QTest::newRow("next section") << "next";
    QTest::newRow("go to section") << "section";
    QTest::newRow("find") << "find";
    QTest::newRow("query") << "query";
}

// A locked write, a move away by any road, the end of the run with the book still locked; the
// next start writes the note back.
void NoteKeepingTest::refusedNoteSurvivesEveryMove() {
    QFETCH(QString, move);
    session = openSessionOn(simpleSections(4), preferences);
    auto other = otherProgram();
    other->exec("BEGIN IMMEDIATE");
    session->notes().edit(TwoLines);
    if (move == "next")
        session->book().moveNext();
    else if (move == "section")
        QVERIFY(session->goToSection(1030));
    else if (move == "find") {
        session->setFindText("Section 3");
        session->find(FindStep::First, FindMatch::AnyPart, 0);
    } else
        QVERIFY(session->applyQuery("SELECT * FROM tblMain WHERE ID = 1020", "Section",
                                    QueryReport::Count));
    QVERIFY(session->book().field("ID").toLongLong() != 1000);
    QCOMPARE(session->notes().keptNoteCount(), 1);
    QVERIFY(scriptedUi->messages.value(0).text.startsWith("Your note could not be saved:"));

    finishTelling("The note of section 1000 could not be saved (database is locked); it is kept "
                  "in ",
                  "first line\nsecond line",
                  "1 note could not be saved: database is locked\r\n\r\nThey are kept in ");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(keptInFile(), QStringList{"1000: " + TwoLines});
    session.reset();
    other->exec("ROLLBACK");

    scriptedUi->clear();
    session = reopen();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY(scriptedUi->messages[0].text.startsWith(
        "1 note could not be saved into this book when Orrindel last ended."));
    QCOMPARE(scriptedUi->messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(storedNote(1000), QVariant(TwoLines));
    QVERIFY(!QFile::exists(unsavedNotesPath()));
    // The box shows it on its section.
    QCOMPARE(session->notes().text(), TwoLines);
}

void NoteKeepingTest::endWhileAMessageIsOpen_data() {
    QTest::addColumn<bool>("lockEndsFirst");
    QTest::newRow("the lock ends while the message is open") << true;
    QTest::newRow("the book is still locked at the end") << false;
}

// A mended fault: the book held alone by another program; the reader types, moves on, and the
// page that cannot be read is told. While that message is open the note was no longer tried,
// and the end of the run (a signal) dropped it without a word.
void NoteKeepingTest::endWhileAMessageIsOpen() {
    QFETCH(bool, lockEndsFirst);
    session = openSessionOn(simpleSections(3), preferences);
    auto other = otherProgram();
    other->exec("BEGIN EXCLUSIVE");
    bool ended = false;
    StandardErrorCapture stderrText;
    scriptedUi->whileShown = [&](const QString& text) {
        if (ended || text != "database is locked")
            return;
        ended = true;
        if (lockEndsFirst)
            other->exec("ROLLBACK");
        const UnattendedMessages unattended(*scriptedUi);
        session->finish();
    };
    session->notes().edit("typed while locked");
    session->book().moveNext();
    QVERIFY(ended);
    const QString told = stderrText.text();
    if (lockEndsFirst) {
        QCOMPARE(storedNote(1000), QVariant("typed while locked"));
        QVERIFY(!QFile::exists(unsavedNotesPath()));
    } else {
        other->exec("ROLLBACK");
        QCOMPARE(storedNote(1000), QVariant(QString()));
        QCOMPARE(keptInFile(), QStringList{"1000: typed while locked"});
        QVERIFY2(told.contains("The note of section 1000 could not be saved") &&
                     told.contains("typed while locked"),
                 qPrintable(told));
    }
}

void NoteKeepingTest::fileThatCannotBeWrittenLeavesTheTextOnStandardError() {
    // A folder where the file should be: it cannot be written.
    QVERIFY(QDir().mkpath(unsavedNotesPath()));
    session = openSessionOn(simpleSections(3), preferences);
    auto other = otherProgram();
    other->exec("BEGIN IMMEDIATE");
    session->notes().edit("only on standard error");
    finishTelling("The note of section 1000 could not be saved (database is locked), nor kept "
                  "in ",
                  "only on standard error", "their text has been written to standard error");
    other->exec("ROLLBACK");
    QVERIFY(QDir().rmdir(unsavedNotesPath()));
}

void NoteKeepingTest::nextStartOffersTheKeptNotes() {
    writeBook(firstCandidateBookPath(), simpleSections(3));
    const QString book = bookIdentity(firstCandidateBookPath());
    const UnsavedNote mine{book, 1010, QString(), "kept"};
    const UnsavedNote gone{book, 4242, QString(), "for a section this book lacks"};
    const UnsavedNote otherBook{"/elsewhere/mirval.mdb", 1000, QString(), "not this book's"};
    QVERIFY(updateUnsavedNotes(unsavedNotesPath(), {}, {mine, gone, otherBook}).isEmpty());

    // No: nothing is written, and the question comes again at the next start.
    scriptedUi->answers.enqueue(MsgAnswer::No);
    session = reopen();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY(scriptedUi->messages[0].text.startsWith("2 notes could not be saved into this book"));
    QCOMPARE(storedNote(1010), QVariant(QString()));
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()).size(), 3);
    session->finish();
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()).size(), 3);
    session.reset();

    // Yes: this book's notes are written; a note for a section it lacks, and another book's
    // notes, stay in the file.
    scriptedUi->clear();
    session = reopen();
    QCOMPARE(scriptedUi->messages.size(), 2);
    QVERIFY(scriptedUi->messages[1].text.startsWith(
        "1 of those notes belongs to a section this book does not have; it stays in "));
    QCOMPARE(storedNote(1010), QVariant("kept"));
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()), (QList<UnsavedNote>{gone, otherBook}));
    session->finish();
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()), (QList<UnsavedNote>{gone, otherBook}));
}

// A mended fault: a run answered No and left a second note for the same section; the next Yes
// wrote only the later one and took both out of the file.
void NoteKeepingTest::twoRunsKeptANoteForOneSection() {
    writeBook(firstCandidateBookPath(), simpleSections(3));
    const QString book = bookIdentity(firstCandidateBookPath());
    const UnsavedNote earlier{book, 1010, QString(), "from the first run"};
    const UnsavedNote later{book, 1010, QString(), "from the second run"};
    QVERIFY(updateUnsavedNotes(unsavedNotesPath(), {}, {earlier, later}).isEmpty());

    session = reopen();
    QCOMPARE(storedNote(1010), QVariant("from the first run\r\n\r\nfrom the second run"));
    QVERIFY(!QFile::exists(unsavedNotesPath()));
}

// Another program takes the book for itself between its opening and the offer: the notes stay
// in the file, and nobody is told that their sections are missing.
void NoteKeepingTest::keptNotesOfABookThatCannotBeRead() {
    writeBook(firstCandidateBookPath(), simpleSections(3));
    const UnsavedNote kept{bookIdentity(firstCandidateBookPath()), 1010, QString(), "kept"};
    QVERIFY(updateUnsavedNotes(unsavedNotesPath(), {}, {kept}).isEmpty());
    session = std::make_unique<ReadingSession>(*scriptedUi, preferences);
    session->setBook(std::make_unique<BookDatabase>(firstCandidateBookPath()));
    session->openWholeBook();
    auto other = otherProgram();
    other->exec("BEGIN EXCLUSIVE");
    session->offerUnsavedNotes();
    other->exec("ROLLBACK");
    QVERIFY(!scriptedUi->messages.isEmpty());
    QCOMPARE(scriptedUi->messages.last().text,
             QString("Your note could not be saved:\r\n\r\ndatabase is locked"));
    session->finish();
    QCOMPARE(storedNote(1010), QVariant(QString()));
    QCOMPARE(readUnsavedNotes(unsavedNotesPath()), QList<UnsavedNote>{kept});
}

void NoteKeepingTest::changedInTheBookMeanwhile_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("inBook");
    QTest::newRow("keep the book's note") << 0 << "changed elsewhere";
    QTest::newRow("keep mine") << 1 << "mine";
    QTest::newRow("keep both, joined") << 2 << "changed elsewhere\r\n\r\nmine";
}

void NoteKeepingTest::changedInTheBookMeanwhile() {
    QFETCH(int, answer);
    QFETCH(QString, inBook);
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QStringLiteral("as loaded");
    session = openSessionOn(rows, preferences);
    QCOMPARE(session->notes().text(), QString("as loaded"));
    // A second connection, as another program, changes the note the box shows.
    otherProgram()->exec("UPDATE tblMain SET note = 'changed elsewhere' WHERE ID = 1000");
    scriptedUi->choiceAnswers.enqueue(answer);
    session->notes().edit("mine");
    session->notes().boxLeft();
    QCOMPARE(scriptedUi->choices.size(), 1);
    const AskedChoice& asked = scriptedUi->choices[0];
    QVERIFY2(asked.text.contains("section 1000") && asked.text.contains("changed elsewhere") &&
                 asked.text.contains("mine"),
             qPrintable(asked.text));
    QCOMPARE(asked.answers,
             QStringList({"Keep the &Book's Note", "Keep &My Note", "Keep B&oth, Joined"}));
    QCOMPARE(asked.defaultAnswer, 2); // nothing lost when nobody answers
    QCOMPARE(asked.escapeAnswer, -1);
    QCOMPARE(storedNote(1000), QVariant(inBook));
    QCOMPARE(session->notes().text(), inBook);
    QVERIFY(!session->notes().hasPendingEdit());
    QVERIFY(scriptedUi->messages.isEmpty());

    // The next write begins from what is in the book now: no question.
    session->notes().edit("again");
    session->notes().boxLeft();
    QCOMPARE(scriptedUi->choices.size(), 1);
    QCOMPARE(storedNote(1000), QVariant("again"));

    // A note that another program changed while the box was not edited is simply shown.
    otherProgram()->exec("UPDATE tblMain SET note = 'newer' WHERE ID = 1000");
    session->redraw();
    session->notes().followCurrentRecord();
    QCOMPARE(session->notes().text(), QString("newer"));
    QCOMPARE(scriptedUi->choices.size(), 1);
}

// The end of the run (a signal) comes while the question is open: the reader's note is kept in
// the file, and the answer that the closing box gives afterwards writes nothing.
void NoteKeepingTest::endWhileAskingWhichNoteToKeep() {
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QStringLiteral("as loaded");
    session = openSessionOn(rows, preferences);
    otherProgram()->exec("UPDATE tblMain SET note = 'changed elsewhere' WHERE ID = 1000");
    StandardErrorCapture stderrText;
    scriptedUi->whileShown = [&](const QString&) {
        scriptedUi->whileShown = nullptr;
        const UnattendedMessages unattended(*scriptedUi);
        session->finish();
    };
    session->notes().edit("mine");
    session->notes().boxLeft();
    QCOMPARE(scriptedUi->choices.size(), 1);
    QCOMPARE(storedNote(1000), QVariant("changed elsewhere"));
    QCOMPARE(keptInFile(), QStringList{"1000: mine"});
    QVERIFY(stderrText.text().contains("The note of section 1000 could not be saved (the program "
                                       "was ended while it asked which note to keep)"));
}

ORRINDEL_TEST_MAIN(NoteKeepingTest)
#include "test_notekeeping.moc"
