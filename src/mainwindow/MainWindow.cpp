#include "mainwindow/MainWindow.h"

#include "about/AboutFeature.h"
#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/DatabaseLocation.h"
#include "book/FileExists.h"
#include "bookmarks/BookmarksFeature.h"
#include "feast/FeastFeature.h"
#include "mainwindow/DataControl.h"
#include "mainwindow/MenuAccessKeys.h"
#include "mainwindow/NotePane.h"
#include "mainwindow/PageScrollBar.h"
#include "options/OptionsFeature.h"
#include "output/OutputFeature.h"
#include "output/Printing.h"
#include "platform/ProgramName.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "search/SearchFeature.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

namespace {
bool isModifierOnly(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}
} // namespace

MainWindow::MainWindow(Ui& ui, Preferences preferences, Bookmarks bookmarks, QWidget* parent)
    : QMainWindow(parent), m_ui(ui), m_preferences(std::move(preferences)),
      m_bookmarks(std::move(bookmarks)), m_session(m_ui, m_preferences) {
    setObjectName("frmMain");
    setWindowTitle(ProgramName);
    markProgramWindow(this);
    createControls();
    placeControls();
    createFeatures();
    createActions();
    createMenus();
    new MenuAccessKeysFirst(menuBar(), this);
    setTabOrder();
    connectSession();
    bindNote();
    // Set before the window exists, so the window system enforces it from the start.
    setMinimumSize(Twips::sizeToPixels(1000, 1000));
    // Restoring from minimized lays the window out again, whether or not its size changed.
    installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createFeatures() {
    m_printer = std::make_unique<PagePrinter>(m_ui);
    m_search = new SearchFeature(m_session, m_ui, this);
    m_about = new AboutFeature(m_ui, this);
    m_options = new OptionsFeature(m_preferences, m_ui, this);
    connect(m_options, &OptionsFeature::preferencesChanged, this, &MainWindow::showPreferences);
    m_output = new OutputFeature(*this, m_preferences, *m_printer, m_ui, this);
    m_bookmarksFeature = new BookmarksFeature(m_bookmarks, *this, m_ui, this);
    m_feast = new FeastFeature(
        m_preferences, [this] { return m_session.database(); }, *m_printer, m_ui, this);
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
    // The section list takes a pass over the whole book: it is filled once the first page has
    // been drawn.
    m_sections->clear();
    m_sectionListOwed = true;
    // The note box opens at its usual height, whatever height it had when the program ended.
    m_preferences.noteHeight = 700;
    m_noteWindowAction->setChecked(m_preferences.viewNote);
    m_bookmarksFeature->refreshMenu();
    checkSectionsPerPage();
    // Top left, 98 % of the screen's width and 95 % of its height.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(int(area.width() * 0.98), int(area.height() * 0.95));
        move(area.topLeft());
    }
    copyDisplaySettings();
    return true;
}

void MainWindow::openBook() {
    m_session.openWholeBook();
}

void MainWindow::fillSectionList() {
    if (!database())
        return;
    QStringList titles;
    try {
        titles = database()->writingTitles();
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::Critical);
    }
    m_sections->clear();
    m_sections->addItems(titles);
    // Choosing the first title here is not the reader's choice: it moves nothing.
    m_session.setIgnoreWritingChoice(true);
    m_sections->setCurrentIndex(0);
    m_session.setIgnoreWritingChoice(false);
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
    const QString failure = SettingsStore::saveAll(m_preferences, m_bookmarks);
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scrollBar && event->type() == QEvent::KeyPress) {
        // Left goes back a page and Right forward; Qt's scroll bar has them the other way.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            m_scrollBar->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                           : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    if (watched == m_scrollBar && event->type() == QEvent::MouseButtonRelease &&
        m_scrollChangeOwed) {
        m_scrollChangeOwed = false;
        // After the bar has taken its release.
        QTimer::singleShot(0, this, [this] { m_session.goToScrollBarPage(m_scrollBar->value()); });
    }
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == m_findText || watched == m_page || watched == m_note)) {
        // The window's accelerators win over the text boxes' own editing keys.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_C || key->key() == Qt::Key_X || key->key() == Qt::Key_A)) {
            event->ignore();
            return true;
        }
    }
    if (watched == m_findText && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A modifier pressed on its own is not a key typed into the box: it must not collapse
        // the page's selection, or Ctrl+C from here would have nothing left to copy.
        if (isModifierOnly(key->key()))
            return QMainWindow::eventFilter(watched, event);
        findKeyPressed(key->key());
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    }
    if (watched == m_note && event->type() == QEvent::FocusOut)
        m_session.notes().boxLeft(); // the single-space rule, then the note is written
    else if ((watched == m_note || watched == m_note->viewport()) &&
             (event->type() == QEvent::MouseButtonPress ||
              event->type() == QEvent::MouseButtonRelease))
        m_session.notes().applySingleSpaceRule();
    if (watched == this && event->type() == QEvent::WindowStateChange && !isMinimized())
        layOut();
    if (watched == this && event->type() == QEvent::Paint && m_sectionListOwed) {
        m_sectionListOwed = false;
        // Once the whole window has been painted.
        QTimer::singleShot(0, this, &MainWindow::fillSectionList);
    }
    return QMainWindow::eventFilter(watched, event);
}
