#include "mainwindow/MainWindow.h"

#include "about/AboutFeature.h"
#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/DatabaseLocation.h"
#include "book/FileExists.h"
#include "bookmarks/BookmarksFeature.h"
#include "feast/FeastFeature.h"
#include "mainwindow/FindBar.h"
#include "mainwindow/MenuAccessKeys.h"
#include "mainwindow/MovingBar.h"
#include "mainwindow/QueryBar.h"
#include "mainwindow/ReaderRoles.h"
#include "mainwindow/SectionBar.h"
#include "options/OptionsFeature.h"
#include "output/OutputFeature.h"
#include "platform/ProgramName.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "search/SearchFeature.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

MainWindow::MainWindow(Ui& ui, ReaderPreferences& preferences, Bookmarks& bookmarks,
                       ReadingSession& session, const FeatureMaker& makeFeatures, QWidget* parent)
    : QMainWindow(parent), m_ui(ui), m_preferences(preferences), m_bookmarks(bookmarks),
      m_session(session) {
    installReaderRoles();
    setObjectName("frmMain");
    setWindowTitle(ProgramName);
    markProgramWindow(this);
    createControls();
    placeControls();
    createFeatures(makeFeatures);
    createActions();
    createMenus();
    new MenuAccessKeysFirst(menuBar(), this);
    setTabOrder();
    connectSession();
    connect(&m_session, &ReadingSession::writingTitlesReady, this, &MainWindow::fillSectionList);
    connect(&m_session, &ReadingSession::writingTitlesFailed, this, [this](const QString& reason) {
        fillSectionList({});
        m_ui.message(reason, MsgIcon::Critical);
    });
    bindNote();
    // Set before the window exists, so the window system enforces it from the start.
    setMinimumSize(Twips::sizeToPixels(1000, 1000));
}

MainWindow::~MainWindow() {
    // The frames are deleted one by one after this; a style change among them must not make
    // the row fit frames that are gone.
    for (BottomFrame* frame : bottomFrames())
        disconnect(frame, nullptr, this, nullptr);
    // The session and the preferences outlive the window: while its parts are deleted, nothing
    // passes between them and the window any more (a note box that loses the focus then writes
    // no note, a changed note reaches no half-deleted window).
    QList<QObject*> parts = findChildren<QObject*>();
    parts.append(this);
    for (QObject* kept : {static_cast<QObject*>(&m_session), static_cast<QObject*>(&m_preferences)})
        for (QObject* part : std::as_const(parts)) {
            disconnect(kept, nullptr, part, nullptr);
            disconnect(part, nullptr, kept, nullptr);
        }
}

void MainWindow::createFeatures(const FeatureMaker& makeFeatures) {
    const WindowFeatures features = makeFeatures(*this);
    m_search = &features.search;
    m_about = &features.about;
    m_options = &features.options;
    connect(&m_preferences, &ReaderPreferences::changed, this, &MainWindow::showPreferences);
    m_output = &features.output;
    m_bookmarksFeature = &features.bookmarks;
    m_feast = &features.feast;
}

// --- start-up ---

bool MainWindow::openDatabase(const QString& givenBook) {
    const QString path = givenBook.isEmpty() ? locateDatabase() : givenBook;
    // A given folder is not missing: opening it says that it is not a book.
    const bool found =
        givenBook.isEmpty() ? !path.isEmpty() && FileExists(path) : QFileInfo::exists(givenBook);
    if (!found) {
        if (m_splash)
            m_splash->hide();
        m_ui.message(givenBook.isEmpty() ? missingDatabaseMessage() : missingBookMessage(givenBook),
                     MsgIcon::Critical);
        return false;
    }
    try {
        m_session.setBook(std::make_unique<BookDatabase>(path));
    } catch (const BookError& e) {
        // A file of that name that is not a book: say so rather than fail later.
        if (m_splash)
            m_splash->hide();
        m_ui.message(e.description(), MsgIcon::Critical);
        return false;
    }
    return true;
}

bool MainWindow::loadBook(const QString& givenBook) {
    if (!openDatabase(givenBook))
        return false;
    // The section list takes a pass over the whole book, read in the background once the first
    // page has been drawn; until then the list says so.
    m_sectionBar->clearWritingTitles();
    m_sectionListOwed = true;
    // The note box opens at its usual height, whatever height it had when the program ended.
    m_preferences.setNoteHeight(700);
    m_noteWindowAction->setChecked(m_preferences.values().viewNote);
    m_bookmarksFeature->refreshMenu();
    checkSectionsPerPage();
    // Top left, 98 % of the screen's width and 95 % of its height.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(int(area.width() * 0.98), int(area.height() * 0.95));
        move(area.topLeft());
    }
    copyDisplaySettings();
    // The note pane as the preferences have it, from the first paint on.
    layOut();
    return true;
}

void MainWindow::openBook() {
    m_session.openWholeBook();
}

void MainWindow::fillSectionList(const QStringList& titles) {
    // Showing the first title is not the reader's choice: the list tells only a reader's.
    m_sectionBar->setWritingTitles(titles);
}

// --- where the reader is ---

void MainWindow::goToSection(qint64 id) {
    m_session.goToSection(id);
}

QString MainWindow::pageText() const {
    return m_page->text();
}

QString MainWindow::pageSelection() const {
    return m_page->selText();
}

QString MainWindow::noteText() const {
    return m_note->text();
}

QString MainWindow::selectionReference() const {
    return m_session.referenceAt(m_page->selStart());
}

QString MainWindow::caption() const {
    return windowTitle();
}

// --- the end of the run ---

void MainWindow::savePendingWork() {
    m_session.finish();
    const QString failure = SettingsStore::saveAll(m_preferences.values(), m_bookmarks);
    if (!failure.isEmpty())
        m_ui.message(failure, MsgIcon::Exclamation);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_closed = true;
        savePendingWork();
        QCoreApplication::processEvents(); // the window's pending messages, once
    }
    event->accept();
    emit closed();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Restoring from minimized lays the window out again, whether or not its size changed.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        layOut();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && m_sectionListOwed) {
        m_sectionListOwed = false;
        // Once the whole window has been painted.
        QTimer::singleShot(0, this, [this] { m_session.readWholeBookInBackground(); });
    }
    return QMainWindow::event(event);
}
