// The program ended from outside (a termination signal, the session's quit) ends as File >
// Exit does: the note still in the box and the settings are written first.
#include "TestEnv.h"

#include "MainWindowControls.h"

#include "app/ProgramEnding.h"
#include "app/StartProgram.h"
#include "mainwindow/MainWindow.h"
#include "platform/Sqlite.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {
void typeNote(MainWindow* main, const QString& text) {
    txtNote(main)->selectAll();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, txtNote(main), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

QString storedSetting(const QString& key) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval")
        .value("Settings/" + key)
        .toString();
}
} // namespace

class ProgramEndingTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void endsAsExitDoes_data();
    void endsAsExitDoes();
};

void ProgramEndingTest::endsAsExitDoes_data() {
    QTest::addColumn<int>("signalNumber"); // 0: the session's quit
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("the session's quit") << 0;
}

// The note still in the box and the settings were lost on SIGTERM.
void ProgramEndingTest::endsAsExitDoes() {
    QFETCH(int, signalNumber);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QSignalSpy ended(main.get(), &MainWindow::closed);
    const ProgramEnding ending(*main, *scriptedUi);
    typeNote(main.get(), "still in the box");

    if (signalNumber) {
        QCOMPARE(raise(signalNumber), 0);
    } else {
        QEvent quit(QEvent::Quit);
        QGuiApplication::sendEvent(qApp, &quit);
    }
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(storedNote(1000), QVariant("still in the box"));
    QCOMPARE(storedSetting("ViewNote"), QString("True"));
    QVERIFY2(scriptedUi->messages.isEmpty(), qPrintable(scriptedUi->messages.value(0).text));
}

ORRINDEL_TEST_MAIN(ProgramEndingTest)
#include "test_programending.moc"
