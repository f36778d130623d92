#include "TestEnv.h"

#include "app/StartProgram.h"
#include "reader/frmMain.h"

#include <QTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void missingBookShowsTheMessageAndEnds();
};

void SmokeTest::missingBookShowsTheMessageAndEnds() {
    QFile::remove(firstCandidateBookPath());
    scriptedUi->clear();
    auto main = StartProgram();
    QVERIFY(!main);
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(scriptedUi->messages[0].text,
             QString("Unable to find: mirval.mdb\r\n\r\nPlease make sure it is in the same "
                     "directory as this program."));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Critical);
}

ORRINDEL_TEST_MAIN(SmokeTest)
#include "test_smoke.moc"
