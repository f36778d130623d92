// The reader's notes through real input: what survives the program being killed.
#include "DesktopSession.h"

#include <QTest>

#include <csignal>

using namespace desktop;

class DesktopNotesTest : public DesktopTest {
    Q_OBJECT
private slots:
    void noteSurvivesAKillSoonAfterTheLastKeystroke();
};

void DesktopNotesTest::noteSurvivesAKillSoonAfterTheLastKeystroke() {
    QVERIFY(startOn(simpleSections(4)));
    program().typeIntoNote("typed, then killed");
    // The reader stops typing; nothing else happens before the kill, not even leaving the box.
    QTest::qWait(2500);
    program().sendSignal(SIGKILL);
    QVERIFY(program().waitForExit());
    QVERIFY(program().crashed());
    QCOMPARE(program().note(1000).trimmed(), QString("typed, then killed"));
}

QTEST_GUILESS_MAIN(DesktopNotesTest)
#include "test_desktop_notes.moc"
