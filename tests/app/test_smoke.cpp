#include "TestEnv.h"

#include "app/StartProgram.h"
#include "reader/frmMain.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void missingBookShowsTheMessageAndEnds();
};

void SmokeTest::missingBookShowsTheMessageAndEnds() {
    QFile::remove(firstCandidateBookPath());
    clearSettings();
    scriptedUi->clear();
    auto main = StartProgram();
    QVERIFY(!main);
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(scriptedUi->messages[0].text,
             QString("Unable to find: mirval.mdb\r\n\r\nPlease make sure it is in the same "
                     "directory as this program."));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Critical);
    // Nothing is saved and no window stays (the splash is gone too).
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    QVERIFY(settings.allKeys().isEmpty());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

ORRINDEL_TEST_MAIN(SmokeTest)
#include "test_smoke.moc"
