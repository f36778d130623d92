// The program ended from outside while a note is still in the box: by a termination signal,
// as a logout or a shutdown sends it, or by the display going away. The note reaches the book
// and the settings file is written, as File > Exit does.
#include "DesktopSession.h"

#include <QTest>

#include <csignal>

using namespace desktop;

class DesktopEndingTest : public DesktopTest {
    Q_OBJECT
private slots:
    void signalKeepsTheNoteAndTheSettings_data();
    void signalKeepsTheNoteAndTheSettings();
    void displayGoneKeepsTheNoteAndTheSettings();

private:
    // Starts the program and types `note` into the first section's note box; the note is not
    // in the book yet (it would be written two seconds after the last keystroke).
    bool typeNoteStillInTheBox(const QString& note);
};

bool DesktopEndingTest::typeNoteStillInTheBox(const QString& note) {
    if (!startOn(simpleSections(3)))
        return false;
    program().typeIntoNote(note);
    if (program().note(1000).trimmed() == note) {
        QTest::qFail("the note reached the book before the program was ended", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void DesktopEndingTest::signalKeepsTheNoteAndTheSettings_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// The note and the settings were lost in 5 of 5 tries with SIGTERM.
void DesktopEndingTest::signalKeepsTheNoteAndTheSettings() {
    QFETCH(int, signalNumber);
    const QString note = QStringLiteral("Typed before the signal");
    if (!typeNoteStillInTheBox(note))
        return;
    program().sendSignal(signalNumber);
    QVERIFY(program().waitForExit());
    QVERIFY2(!program().crashed(), qPrintable(program().output()));
    QCOMPARE(program().exitCode(), 0); // as File > Exit ends it
    // The box holds one space before the reader types into an empty note.
    QCOMPARE(program().note(1000).trimmed(), note);
    QCOMPARE(program().setting("ViewNote"), QString("True"));
}

// The note and the settings were lost in 3 of 3 tries when the X server went away.
void DesktopEndingTest::displayGoneKeepsTheNoteAndTheSettings() {
    const QString note = QStringLiteral("Typed before the display went away");
    if (!typeNoteStillInTheBox(note))
        return;
    x().killServer();
    QVERIFY(program().waitForExit());
    QVERIFY2(!program().crashed(), qPrintable(program().output()));
    // The box holds one space before the reader types into an empty note.
    QCOMPARE(program().note(1000).trimmed(), note);
    QCOMPARE(program().setting("ViewNote"), QString("True"));
}

QTEST_GUILESS_MAIN(DesktopEndingTest)
#include "test_desktop_ending.moc"
