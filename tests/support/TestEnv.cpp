/*
 * Sets up the surroundings a test program runs in and starts the program, or a reading session
 * alone, on a book written for the case. runOrrindelTest redirects the home folders to a temporary
 * directory and creates the application and the shared scriptedUi, so it has to run before helpers
 * that use them. Other helpers read stored notes, reset the settings between cases, and deal with
 * modal windows and keyboard focus.
 */
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "app/StartProgram.h"
#include "book/BookDatabase.h"
#include "book/BookScan.h"
#include "book/DatabaseLocation.h"
#include "platform/QtUi.h"
#include "platform/Sqlite.h"
#include "reading/ReadingSession.h"
#include "reading/UnsavedNotes.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// Points to a local of runOrrindelTest, so it is valid only while the tests run.
ScriptedUi* scriptedUi = nullptr;

Ui& realUi() {
    static QtUi real;
    return real;
}

QString firstCandidateBookPath() {
    return databaseCandidates().value(0);
}

// Reads the file through a connection of its own, so it sees what was committed, not what the
// program still holds in memory. An id without a row gives an invalid QVariant.
QVariant storedNote(qint64 id) {
    SqliteDatabase db(firstCandidateBookPath(), SqliteDatabase::Mode::ReadOnly);
    SqliteStatement select(db, "SELECT note FROM tblMain WHERE ID = ?");
    select.bind(1, QVariant(id));
    return select.step() ? select.column(0) : QVariant();
}

StartedProgram startProgramOn(const QList<SectionRow>& sections) {
    writeBook(firstCandidateBookPath(), sections);
    StartedProgram main = StartProgram(*scriptedUi);
    if (!main)
        return main;
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main.get())) {
        qWarning("the main window did not become active");
        return nullptr;
    }
    // Let the main window's own activation settle, so that a case's windows never see it as
    // "another window of the program became active".
    QCoreApplication::processEvents();
    // What is read in the background after the first paint (the section list, the page index,
    // the text filter) is in, as a reader finds it a moment later.
    if (BookDatabase* book = main->database())
        (void)QTest::qWaitFor([book] { return book->scan().started() && book->scan().finished(); });
    return main;
}

std::unique_ptr<ReadingSession> openSessionOn(const QList<SectionRow>& sections,
                                              const Preferences& preferences) {
    auto session = std::make_unique<ReadingSession>(*scriptedUi, preferences);
    session->setBook(std::make_unique<BookDatabase>(writeBook(firstCandidateBookPath(), sections)));
    session->openWholeBook();
    return session;
}

void settleActivationOn(QWidget* window) {
    emit qApp->focusWindowChanged(window->windowHandle());
}

void clearSettings() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    settings.clear();
    settings.sync();
    // The notes an earlier case's end could not save are offered at the next start.
    QFile::remove(unsavedNotesPath());
}

void FreshStartTest::init() {
    clearSettings();
    scriptedUi->clear();
}

ModalWatch::ModalWatch(std::function<void(QWidget*)> action, bool required)
    : m_action(std::move(action)), m_timer(std::make_unique<QTimer>()), m_deadline(5000),
      m_required(required) {
    m_timer->setInterval(10);
    // A modal window's own event loop blocks the case but still runs timers, so the poll gets
    // through. The lambda holds this, so the watch must not be moved once built.
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { poll(); });
    m_timer->start();
}

ModalWatch::~ModalWatch() {
    if (m_required && !m_done && !QTest::currentTestFailed())
        QTest::qFail("the case went on without the modal window it was waiting for", __FILE__,
                     __LINE__);
}

void ModalWatch::poll() {
    if (m_done)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && !m_deadline.hasExpired())
        return;
    // Set before the action runs: the action may open a window with an event loop of its own, and
    // a later tick must not run it twice.
    m_done = true;
    m_timer->stop();
    if (modal)
        m_action(modal);
    else if (m_required)
        QTest::qFail("no modal window opened within five seconds", __FILE__, __LINE__);
}

ModalWatch whenModal(std::function<void(QWidget*)> action) {
    return ModalWatch(std::move(action));
}

QStringList tabChain(int count) {
    QStringList names;
    // An entry is taken before Tab is pressed, so the first is the widget focused at the start.
    // With no focus an empty name ends the list early.
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* named = focus;
        while (named && named->objectName().isEmpty())
            named = named->parentWidget();
        names << (named ? named->objectName() : QString());
        if (!focus)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return names;
}

int runOrrindelTest(int argc, char** argv, QObject* test) {
    QTemporaryDir home;
    // The environment is set before QApplication is constructed, because Qt picks its platform
    // plugin there; a platform already chosen by the caller is kept.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName("mirval");
    ScriptedUi scripted;
    scriptedUi = &scripted;
    QDir::setCurrent(home.path());
    return QTest::qExec(test, argc, argv);
}
