// The splash window while the program starts, and the About box from Help > "&About...".
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "NamedChild.h"
#include "Readability.h"
#include "about/AboutBox.h"
#include "about/SplashWindow.h"
#include "app/ProgramInfo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
// Centred on the screen: left = (screen width - width) / 2, top likewise; up to the frame that
// the window system adds once the window is placed.
bool centredOnScreen(const QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const int slackX = frame.width() - inner.width() + 1;
    const int slackY = frame.height() - inner.height() + 1;
    return qAbs(frame.left() - (screen.width() - frame.width()) / 2) <= slackX &&
           qAbs(frame.top() - (screen.height() - frame.height()) / 2) <= slackY;
}

// The label's whole text fits in it.
bool textFits(const QLabel* label) {
    const QRect needed = label->fontMetrics().boundingRect(
        label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
    return label->contentsRect().contains(needed);
}

AboutBox* openAbout(MainWindow& main) {
    mnuHelp(main, 0)->trigger();
    return main.findChild<AboutBox*>();
}
} // namespace

class AboutTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void splashShowsTheTitleInTheMiddleOfTheScreen();
    void splashIsGoneOnceTheMainWindowHasLoaded();
    void aboutBoxShowsTheTitle();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
    void aboutBoxFromTheMenuStaysOpen();
    void aboutTitleReadsUnderADarkPalette();
};

void AboutTest::splashShowsTheTitleInTheMiddleOfTheScreen() {
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(centredOnScreen(&splash));
    auto* title = child<QLabel>(&splash, "lblTitle");
    auto* picture = child<QLabel>(&splash, "Picture1");
    auto* face = child<QPushButton>(&splash, "Command1");
    QVERIFY(title && picture && face);
    QCOMPARE(title->text(), QString("Orrindel"));
    QVERIFY(textFits(title));
    // The picture box lies inside the window with its margin, the title inside the picture box.
    const QRect pictureInWindow(picture->mapTo(&splash, QPoint(0, 0)), picture->size());
    QVERIFY(splash.rect().contains(pictureInWindow));
    QVERIFY(picture->rect().contains(title->geometry()));
    QVERIFY(splash.childAt(pictureInWindow.center()) != face);
}

void AboutTest::splashIsGoneOnceTheMainWindowHasLoaded() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SplashWindow*>(window));
}

void AboutTest::aboutBoxShowsTheTitle() {
    QCoreApplication::setApplicationVersion(programVersion()); // as the program sets it
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    AboutBox* about = openAbout(*main);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QString("About..."));
    auto* title = child<QLabel>(about, "lblTitle");
    QVERIFY(title);
    QCOMPARE(title->text(), QString("Orrindel: Study Tool"));
    QVERIFY(textFits(title));
    auto* version = child<QLabel>(about, "lblVersion");
    auto* licence = child<QLabel>(about, "lblLicence");
    QVERIFY(version && licence);
    QCOMPARE(version->text(), "Version " + programVersion());
    QVERIFY2(licence->text().contains("GPL-3.0-or-later"), qPrintable(licence->text()));
    for (const QLabel* label : {version, licence}) {
        QVERIFY(textFits(label));
        QVERIFY(about->rect().contains(label->geometry()));
        QVERIFY(!label->geometry().intersects(title->geometry()));
    }
    QVERIFY(about->rect().contains(child(about, "cmdClose")->geometry()));
    // Qt's own About, over this box, which stays open.
    auto* aboutQt = child<QPushButton>(about, "cmdAboutQt");
    QVERIFY(aboutQt);
    QVERIFY(about->rect().contains(aboutQt->geometry()));
    QVERIFY(!aboutQt->geometry().intersects(child(about, "cmdClose")->geometry()));
    QTest::mouseClick(aboutQt, Qt::LeftButton);
    QCOMPARE(scriptedUi->aboutQtShown, 1);
    QVERIFY(about->isVisible());
    QVERIFY(centredOnScreen(about));
    QVERIFY(!about->isModal());
    // A second choice of the menu item brings back the same box.
    QCOMPARE(openAbout(*main), about);
    QCOMPARE(main->findChildren<AboutBox*>().size(), 1);
}

void AboutTest::aboutBoxCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "close";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("a click on the main window") << "main";
}

void AboutTest::aboutBoxCloses() {
    QFETCH(QString, how);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QPointer<AboutBox> about = openAbout(*main);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    if (how == "close")
        QTest::mouseClick(child(about, "cmdClose"), Qt::LeftButton);
    else if (how == "esc")
        QTest::keyClick(about, Qt::Key_Escape);
    else
        main->activateWindow();
    QTRY_VERIFY(!about);
    QVERIFY(main->isVisible());
    QVERIFY(scriptedUi->messages.isEmpty());
}

// Mended fault: chosen from the menu, the box closed at once, taking the activation that settles
// on the main window after the menu closes for the reader activating it.
void AboutTest::aboutBoxFromTheMenuStaysOpen() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QPointer<AboutBox> about = openAbout(*main);
    QVERIFY(about);
    settleActivationOn(main.get());
    QCoreApplication::processEvents();
    QVERIFY(about && about->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCoreApplication::processEvents();
    QVERIFY(about && about->isVisible());
    // Once it has been active, the reader activating the main window closes it.
    main->activateWindow();
    QTRY_VERIFY(!about);
}

// Mended fault: the About title's blue was the program's but the ground under it the system's,
// so a dark palette drew blue on dark grey.
void AboutTest::aboutTitleReadsUnderADarkPalette() {
    DarkPalette dark;
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QPointer<AboutBox> about = openAbout(*main);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(textContrast(child<QLabel>(about, "lblTitle")) >= 4.5);
    about->close();
    QTRY_VERIFY(!about);
}

ORRINDEL_TEST_MAIN(AboutTest)
#include "test_about.moc"
