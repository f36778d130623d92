#include "TestEnv.h"

#include "MainWindowControls.h"
#include "about/SplashWindow.h"
#include "app/StartProgram.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

namespace {
// Notes whether the splash window was on screen when a message was shown: it stays above the
// other windows and would cover the message.
class SplashWatchingUi : public ScriptedUi {
public:
    MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons) override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<SplashWindow*>(window) && window->isVisible())
                splashOverMessage = true;
        return ScriptedUi::message(text, icon, buttons);
    }
    bool splashOverMessage = false;
};
} // namespace

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void missingBookShowsTheMessageAndEnds();
};

void SmokeTest::missingBookShowsTheMessageAndEnds() {
    QFile::remove(firstCandidateBookPath());
    clearSettings();
    SplashWatchingUi watching;
    StartedProgram main = StartProgram(watching);
    QVERIFY(!main);
    QVERIFY(!watching.splashOverMessage);
    QCOMPARE(watching.messages.size(), 1);
    QCOMPARE(watching.messages[0].text,
             QString("Unable to find: mirval.mdb\r\n\r\nPlease make sure it is in the same "
                     "directory as this program."));
    QCOMPARE(watching.messages[0].icon, MsgIcon::Critical);
    // Nothing is saved and no window stays (the splash is gone too).
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    QVERIFY(settings.allKeys().isEmpty());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

ORRINDEL_TEST_MAIN(SmokeTest)
#include "test_smoke.moc"
