// The main window's actions, each with its caption, shortcut and check state and connected to
// what it does, and the menus they stand in. An action keeps the name of its menu item
// ("mnuFile(4)", "mnuPara(10)") as its objectName.
#include "about/AboutFeature.h"
#include "bookmarks/BookmarksFeature.h"
#include "feast/FeastFeature.h"
#include "mainwindow/MainWindow.h"
#include "notes/NoteHistoryFeature.h"
#include "notes/NotesFileCommands.h"
#include "options/OptionsFeature.h"
#include "output/OutputFeature.h"
#include "platform/Ui.h"
#include "search/SearchFeature.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// Makes an action owned by `parent` and builds its objectName from the menu's name and the item's
// index: "mnuFile" with 4 becomes "mnuFile(4)". Without a shortcut argument the empty sequence is
// set, so the item is reached through its menu alone. The action stands in no menu until
// createMenus() adds it.
QAction* newAction(QObject* parent, const char* name, int index, const QString& caption,
                   const QKeySequence& shortcut = QKeySequence()) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    action->setShortcut(shortcut);
    return action;
}

// Ordered by the index that is handed to setFontSize(), 0 to 4. The captions are only marked for
// translation here, under the context "MainWindow", which is the one tr() searches when
// createActions() looks them up at run time; another context would leave them untranslated.
const char* const FontSizeCaptions[5] = {
    QT_TRANSLATE_NOOP("MainWindow", "&Small"), QT_TRANSLATE_NOOP("MainWindow", "&Medium"),
    QT_TRANSLATE_NOOP("MainWindow", "&Large"), QT_TRANSLATE_NOOP("MainWindow", "&Extra Large"),
    QT_TRANSLATE_NOOP("MainWindow", "&Really too large")};
} // namespace

// Needs the feature pointers that createFeatures() fills in, because the connections take their
// receivers from them here and now. It must also come before createMenus(), which puts these
// actions into the menus, and before loadBook(), which sets the note window's check mark.
void MainWindow::createActions() {
    m_printAction = newAction(this, "mnuFile", 0, tr("&Print"), QKeySequence("Ctrl+P"));
    connect(m_printAction, &QAction::triggered, m_output, &OutputFeature::printPage);
    m_exportAction =
        newAction(this, "mnuFile", 2, tr("&Export to Text File"), QKeySequence("Ctrl+T"));
    connect(m_exportAction, &QAction::triggered, m_output, &OutputFeature::exportPage);
    // Items without an index in their menu are built directly and get a plain objectName instead
    // of the "name(index)" form.
    m_exportNotesAction = new QAction(tr("Export All &Notes..."), this);
    m_exportNotesAction->setObjectName("mnuFileExportNotes");
    connect(m_exportNotesAction, &QAction::triggered, this,
            [this] { exportAllNotes(m_session, m_ui); });
    // One object serves two items: the import receives it as an argument, and "Note History" below
    // is connected to it. The lambda copies the pointer, not the local variable, so it still works
    // after this function has returned.
    auto* noteHistory = new NoteHistoryFeature(m_session, m_ui, this);
    m_importNotesAction = new QAction(tr("&Import Notes from Another Book..."), this);
    m_importNotesAction->setObjectName("mnuFileImportNotes");
    connect(m_importNotesAction, &QAction::triggered, this,
            [this, noteHistory] { importNotesFromAnotherBook(m_session, m_ui, noteHistory); });
    m_exitAction = newAction(this, "mnuFile", 4, tr("E&xit"), QKeySequence("Ctrl+X"));
    // Exit takes the same way as closing the window by its frame: closeEvent() saves the pending
    // work once, then emits closed().
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_copyAction = newAction(this, "mnuEdit", 0, tr("&Copy"), QKeySequence("Ctrl+C"));
    connect(m_copyAction, &QAction::triggered, m_output, &OutputFeature::copySelection);
    m_copyWithReferenceAction = new QAction(tr("Copy with &Reference"), this);
    m_copyWithReferenceAction->setObjectName("mnuEditCopyWithReference");
    m_copyWithReferenceAction->setShortcut(QKeySequence("Ctrl+Shift+C"));
    connect(m_copyWithReferenceAction, &QAction::triggered, m_output,
            &OutputFeature::copySelectionWithReference);
    m_noteHistoryAction = new QAction(tr("Note &History..."), this);
    m_noteHistoryAction->setObjectName("mnuEditNoteHistory");
    m_noteHistoryAction->setShortcut(QKeySequence("Ctrl+Shift+H"));
    connect(m_noteHistoryAction, &QAction::triggered, noteHistory,
            &NoteHistoryFeature::showHistory);

    m_tempWindowAction =
        newAction(this, "mnuView", 0, tr("&This text in new window..."), QKeySequence("Ctrl+N"));
    connect(m_tempWindowAction, &QAction::triggered, m_output, &OutputFeature::showTempWindow);
    m_headersAction =
        newAction(this, "mnuView", 1, tr("&Headers Index..."), QKeySequence("Ctrl+H"));
    connect(m_headersAction, &QAction::triggered, m_search, &SearchFeature::showHeaders);
    m_noteWindowAction = newAction(this, "mnuView", 2, tr("&Note Window"));
    m_noteWindowAction->setCheckable(true);
    // This is only the starting state; loadBook() sets the mark again from the preferences. The
    // connection is to triggered, which setChecked() does not emit, so neither call runs
    // toggleNoteWindow(). On a click Qt flips the mark first and then calls the slot.
    m_noteWindowAction->setChecked(true);
    connect(m_noteWindowAction, &QAction::triggered, this, &MainWindow::toggleNoteWindow);

    // Shift+F1 to Shift+F9 for 1 to 9 sections, and Shift+F11 (not F10) for 10.
    for (int k = 1; k <= 10; ++k) {
        const QKeySequence shortcut(k < 10 ? QStringLiteral("Shift+F%1").arg(k)
                                           : QStringLiteral("Shift+F11"));
        QAction* action = newAction(this, "mnuPara", k, QString::number(k), shortcut);
        // The items share no QActionGroup, so a click changes the mark of the clicked item alone;
        // the other marks stay until code changes them.
        action->setCheckable(true);
        // `k` is captured by value, so each action keeps its own number after the loop has moved
        // on.
        connect(action, &QAction::triggered, this, [this, k] { setSectionsPerPage(k); });
        // The array counts from 0 and the sections from 1: the action for 10 sections is in slot
        // 9.
        m_sectionsPerPageActions[k - 1] = action;
    }
    // No check mark until the reader picks a size.
    for (int k = 0; k < 5; ++k) {
        QAction* action = newAction(this, "mnuFont", k, tr(FontSizeCaptions[k]));
        action->setCheckable(true);
        // Unlike the sections above, the size is passed on as an index from 0: "Medium" calls
        // setFontSize(1).
        connect(action, &QAction::triggered, this, [this, k] { setFontSize(k); });
        m_fontSizeActions[k] = action;
    }

    m_optionsAction = newAction(this, "mnuTools", 1, tr("&Options..."), QKeySequence("Ctrl+O"));
    connect(m_optionsAction, &QAction::triggered, m_options, &OptionsFeature::showOptions);
    // The index belongs to the name and is no position: this is "mnuTools(3)", yet createMenus()
    // places it after "Find All", which has no index. Reordering a menu therefore needs no
    // renaming.
    m_findNoteAction =
        newAction(this, "mnuTools", 3, tr("&Find Your Note..."), QKeySequence("Ctrl+Y"));
    connect(m_findNoteAction, &QAction::triggered, this, &MainWindow::findYourNote);
    m_findAllAction = new QAction(tr("Find &All..."), this);
    m_findAllAction->setObjectName("mnuToolsFindAll");
    m_findAllAction->setShortcut(QKeySequence("Ctrl+Shift+F"));
    connect(m_findAllAction, &QAction::triggered, m_search, &SearchFeature::showFindAll);
    m_gotoAction = newAction(this, "mnuTools", 4, tr("&Goto Page..."), QKeySequence("F5"));
    connect(m_gotoAction, &QAction::triggered, m_search, &SearchFeature::showGoto);
    m_feastAction = newAction(this, "mnuTools", 6, tr("&Feast Preparation Wizard..."));
    connect(m_feastAction, &QAction::triggered, m_feast, &FeastFeature::showWizard);

    m_addBookmarkAction =
        newAction(this, "mnuBookMark", 0, tr("&Add Bookmark"), QKeySequence("Ctrl+A"));
    connect(m_addBookmarkAction, &QAction::triggered, m_bookmarksFeature,
            &BookmarksFeature::showAddDialog);
    m_editBookmarksAction = newAction(this, "mnuBookMark", 1, tr("&Edit/Remove BookMarks"));
    connect(m_editBookmarksAction, &QAction::triggered, m_bookmarksFeature,
            &BookmarksFeature::showEditDialog);

    m_aboutAction = newAction(this, "mnuHelp", 0, tr("&About..."));
    connect(m_aboutAction, &QAction::triggered, m_about, &AboutFeature::showAbout);
}

// Runs after createActions(), since the action pointers are null before it. The order of the calls
// is the order on screen. A menu does not take ownership of an action added to it; the window
// keeps that. Adding the actions is also what brings their shortcuts to life, as Qt ignores the
// shortcut of an action that belongs to no widget.
void MainWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("mnuFileMenu");
    file->addAction(m_printAction);
    file->addSeparator();
    file->addAction(m_exportAction);
    file->addAction(m_exportNotesAction);
    file->addAction(m_importNotesAction);
    file->addSeparator();
    file->addAction(m_exitAction);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName("mnuEditMenu");
    edit->addAction(m_copyAction);
    edit->addAction(m_copyWithReferenceAction);
    edit->addSeparator();
    edit->addAction(m_noteHistoryAction);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName("mnuViewMenu");
    view->addAction(m_tempWindowAction);
    view->addAction(m_headersAction);
    view->addAction(m_noteWindowAction);
    view->addSeparator();
    QMenu* sectionsPerPage = view->addMenu(tr("&Sections per page"));
    sectionsPerPage->setObjectName("mnuView(4)");
    // A submenu is two objects, the QMenu and the QAction that shows it in its parent menu. Both
    // get the name, so a search by name finds either type.
    sectionsPerPage->menuAction()->setObjectName("mnuView(4)");
    for (QAction* action : m_sectionsPerPageActions)
        sectionsPerPage->addAction(action);
    QMenu* fontSize = view->addMenu(tr("&Font Size"));
    fontSize->setObjectName("mnuView(5)");
    fontSize->menuAction()->setObjectName("mnuView(5)");
    for (QAction* action : m_fontSizeActions)
        fontSize->addAction(action);

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName("mnuToolsMenu");
    tools->addAction(m_optionsAction);
    tools->addSeparator();
    tools->addAction(m_findAllAction);
    tools->addAction(m_findNoteAction);
    tools->addAction(m_gotoAction);
    tools->addSeparator();
    tools->addAction(m_feastAction);

    QMenu* bookmarks = menuBar()->addMenu(tr("&BookMark"));
    bookmarks->setObjectName("mnuBookMarkMenu");
    bookmarks->addAction(m_addBookmarkAction);
    bookmarks->addAction(m_editBookmarksAction);
    bookmarks->addSeparator();
    // Called after the separator, so that items it appends stand below the two fixed ones.
    m_bookmarksFeature->addJumpItems(bookmarks);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelpMenu");
    help->addAction(m_aboutAction);
}
