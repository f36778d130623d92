/*
 * Builds the reading window in code and sends what the reader does to the session, the search, the
 * notes and the feature objects. The constructor makes controls, features and menus in an order
 * they depend on, then connects them to the session, which sends back page text, caption and find
 * text as signals. After that Form_Load opens the book and fills in the book-dependent parts, and
 * OpenBookRecordset shows the first page. Menu items reach one handler per menu with their array
 * index, and an event filter takes keys, mouse and focus events before the controls do. Closing
 * the window saves the settings and ends the run.
 */
#include "reader/frmMain.h"

#include "mainwindow/NotePane.h"

#include "search/SearchFeature.h"

#include "about/AboutFeature.h"
#include "app/Globals.h"
#include "app/StartProgram.h"
#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/DatabaseLocation.h"
#include "book/FileExists.h"
#include "bookmarks/BookmarksFeature.h"
#include "feast/FeastFeature.h"
#include "options/OptionsFeature.h"
#include "output/OutputFeature.h"
#include "output/Printing.h"
#include "platform/InterfaceFont.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {
// A QPointer turns null when the window is destroyed, so instance() then returns nullptr and not a
// dangling pointer.
QPointer<frmMain> theMainWindow;

// Hands back the same pointer with its own type, so a control can be created, named and assigned
// in one expression.
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

bool isModifierOnly(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// Gives names in the form array(index): indexed("optFind", 1) returns "optFind(1)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
} // namespace

frmMain* frmMain::instance() {
    return theMainWindow.data();
}

frmMain::frmMain(Preferences preferences, Bookmarks bookmarks, QWidget* parent)
    : QMainWindow(parent), m_preferences(std::move(preferences)), m_bookmarks(std::move(bookmarks)),
      m_session(ui(), m_preferences) {
    // Set first, so that instance() already answers for anything called while the rest of the
    // constructor runs.
    theMainWindow = this;
    setObjectName("frmMain");
    setWindowTitle(ProgramTitle);
    markProgramWindow(this);
    m_search = new SearchFeature(m_session, ui(), this);
    // The order matters. The features come before the menus, because buildMenus asks
    // m_bookmarksFeature for its jump items; the tab order, showPage and BindNote work on controls
    // that must exist by then.
    buildControls();
    createFeatures();
    buildMenus();
    setTabOrder();
    showPage();
    connect(datMain, &DataControl::moveFailed, this,
            [](const QString& description) { ui().message(description, MsgIcon::None); });
    BindNote();
    // Set before the window exists, so the window system enforces it from the start.
    setMinimumSize(Twips::sizeToPixels(1000, 1000));
    // Restoring from minimized lays the window out again, whether or not its size changed.
    installEventFilter(this);
}

// Defined here and not in the header, where PagePrinter is only declared: the unique_ptr needs the
// complete type to delete it.
frmMain::~frmMain() = default;

void frmMain::createFeatures() {
    Ui& programUi = ui();
    // Made before the output and feast features, which are both given a reference to it.
    m_printer = std::make_unique<PagePrinter>(programUi);
    m_about = new AboutFeature(this);
    m_options = new OptionsFeature(m_preferences, programUi, this);
    connect(m_options, &OptionsFeature::preferencesChanged, this, &frmMain::showPreferences);
    m_output = new OutputFeature(*this, m_preferences, *m_printer, programUi, this);
    m_bookmarksFeature = new BookmarksFeature(m_bookmarks, *this, programUi, this);
    // The database is passed as a function, because no book is open yet when the features are
    // created; it is looked up each time the feature calls it.
    m_feast = new FeastFeature(
        m_preferences, [this] { return m_session.database(); }, *m_printer, programUi, this);
}

// Runs when the options feature reports changed preferences. The session takes them over first, as
// ApplyDisplaySettings redraws the page. The loop then marks the one item equal to
// paragraphsPerPage and clears the others; a value outside 1 to 10 leaves them all unmarked.
void frmMain::showPreferences() {
    m_session.followPreferences();
    ApplyDisplaySettings();
    for (int k = 1; k <= 10; ++k)
        mnuPara[k]->setChecked(k == m_preferences.paragraphsPerPage);
}

void frmMain::goToSection(qint64 id) {
    m_session.goToSection(id);
}

QString frmMain::pageText() const {
    return txtMain->text();
}

QString frmMain::pageSelection() const {
    return txtMain->selText();
}

QString frmMain::noteText() const {
    return txtNote->text();
}

// The title follows the session's captionChanged signal, so this is the caption last sent for the
// page on screen, or ProgramTitle before the first one has come.
QString frmMain::caption() const {
    return windowTitle();
}

void frmMain::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    txtMain = named(new TextBox, "txtMain");
    txtMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control; the page is read, not typed into.
    txtMain->setTabChangesFocus(true);
    txtMain->setFont(interfaceFont(9.75));
    txtNote = named(new TextBox, "txtNote");
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Set before BindNote connects the box to the session, so this text is not taken for an edit
    // by the reader.
    txtNote->setText("Enter Your Note Here\r\n");
    famHidden = new NotePane(txtMain, txtNote, client);
    cmdBar = famHidden->bar();
    connect(cmdBar, &NoteBar::mouseMoved, this, &frmMain::cmdBar_MouseMove);
    connect(cmdBar, &NoteBar::mouseReleased, this, &frmMain::cmdBar_MouseUp);

    famTextToLookFor = named(new QGroupBox("Text to look for", client), "famTextToLookFor");
    txtFind = named(new QLineEdit(famTextToLookFor), "txtFind");
    // The link runs both ways: findTextChanged writes back into the box in showPage. The
    // comparison made there stops the two from setting each other in a loop and leaves the caret
    // alone.
    connect(txtFind, &QLineEdit::textChanged, &m_session, &ReadingSession::setFindText);
    optFind[0] = named(new QRadioButton("Whole Word", famTextToLookFor), indexed("optFind", 0));
    optFind[1] = named(new QRadioButton("Any Part", famTextToLookFor), indexed("optFind", 1));
    optFind[1]->setChecked(true);
    const char* const findCaptions[4] = {"&Next", "&Previous", "&First", "&Last"};
    for (int i = 0; i < 4; ++i) {
        cmdFind[i] =
            named(new QPushButton(findCaptions[i], famTextToLookFor), indexed("cmdFind", i));
        connect(cmdFind[i], &QPushButton::clicked, this, [this, i] { cmdFind_Click(i); });
    }

    famMove = named(new QGroupBox("Moving between pages", client), "famMove");
    datMain = named(new DataControl(m_session.book(), famMove), "datMain");
    datMain->setCaption("Click to move around");
    hsbMain = named(new PageScrollBar(Qt::Horizontal, famMove), "hsbMain");
    // A scroll bar starts at 0, so the new minimum moves its value to 1. Done before valueChanged
    // is connected, this does not ask the session for a page.
    hsbMain->setMinimum(1);
    hsbMain->setSingleStep(1);
    // While the thumb is dragged only sliderMoved is emitted, which moves the indicator;
    // valueChanged comes when it is released. One drag therefore goes to one page, not to every
    // page passed on the way.
    hsbMain->setTracking(false);
    // A tab stop, so the page can be chosen with the keys too.
    hsbMain->setFocusPolicy(Qt::StrongFocus);
    connect(hsbMain, &QScrollBar::valueChanged, this, [this] { hsbMain_Change(); });
    connect(hsbMain, &QScrollBar::sliderMoved, this, [this] { hsbMain_Scroll(); });

    famQuery = named(new QGroupBox("Query", client), "famQuery");
    const char* const queryCaptions[2] = {"&Query", "&UnQuery"};
    for (int i = 0; i < 2; ++i) {
        cmdQuery[i] = named(new QPushButton(queryCaptions[i], famQuery), indexed("cmdQuery", i));
        connect(cmdQuery[i], &QPushButton::clicked, this, [this, i] { cmdQuery_Click(i); });
    }

    famGoTo = named(new QGroupBox("To Section...", client), "famGoTo");
    cmbGoto = named(new QComboBox(famGoTo), "cmbGoto");
    // Qt emits activated when the reader picks an entry, even the one already shown, but not when
    // code calls setCurrentIndex.
    connect(cmbGoto, &QComboBox::activated, this, [this] { cmbGoto_Click(); });
    cmdGoTo = named(new QPushButton("&Headers", famGoTo), "cmdGoTo");
    connect(cmdGoTo, &QPushButton::clicked, this, [this] { cmdGoTo_Click(); });

    cmdLocate = named(new QPushButton("LOCATE", client), "cmdLocate");
    // The indicator must not take the focus from the box or page the reader was using.
    cmdLocate->setFocusPolicy(Qt::NoFocus);
    cmdLocate->hide();
    // A thumb released where it started commits no change; the indicator goes all the same.
    connect(hsbMain, &QScrollBar::sliderReleased, cmdLocate, &QWidget::hide);

    // Design positions inside the bottom frames; the frames' tops follow the window height.
    // The frames' captions stand above their borders here, so the first row of controls sits
    // a little lower than on the old platform, below the border.
    placeTwips(famTextToLookFor, 0, 0, 3510, 1095);
    placeTwips(txtFind, 105, 300, 1695, 315);
    placeTwips(optFind[0], 1890, 300, 1560, 225);
    placeTwips(optFind[1], 1890, 525, 1560, 225);
    // The buttons stand 840 twips apart and are 825 wide, so 15 remain between them: lefts 105,
    // 945, 1785 and 2625. The last one ends at 3450, inside the frame's width of 3510.
    for (int i = 0; i < 4; ++i)
        placeTwips(cmdFind[i], 105 + i * 840, 765, 825, 285);
    placeTwips(famMove, 3570, 0, 3045, 1095);
    placeTwips(datMain, 60, 300, 2925, 300);
    placeTwips(hsbMain, 120, 735, 2790, 255);
    placeTwips(famQuery, 6720, 0, 1110, 1095);
    placeTwips(cmdQuery[0], 105, 300, 900, 330);
    placeTwips(cmdQuery[1], 105, 675, 900, 330);
    placeTwips(famGoTo, 7920, 0, 2295, 1095);
    placeTwips(cmbGoto, 105, 300, 2085, 315);
    placeTwips(cmdGoTo, 105, 675, 2085, 330);
    // The size is what counts here: hsbMain_Scroll reads it back and works out left and top from
    // the thumb's position.
    placeTwips(cmdLocate, 0, 0, 1380, 330);

    for (QWidget* box : {static_cast<QWidget*>(txtFind), static_cast<QWidget*>(txtMain),
                         static_cast<QWidget*>(txtNote)})
        box->installEventFilter(this);
    // Mouse events in a scrolling text box arrive at its viewport, while key and focus events
    // arrive at the box, so both are watched.
    txtNote->viewport()->installEventFilter(this);
    hsbMain->installEventFilter(this);
}

void frmMain::buildMenus() {
    // Creates one item, names it after its array and index, and connects it to a member function
    // that is called with that index. One handler can so serve a whole menu, and its switch must
    // use the same numbers as the calls below.
    auto add = [this](QMenu* menu, const char* arrayName, int index, const QString& caption,
                      const QKeySequence& shortcut, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(indexed(arrayName, index));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this,
                [this, handler, index] { (this->*handler)(index); });
        return action;
    };

    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFileMenu");
    mnuFile[0] = add(file, "mnuFile", 0, "&Print", QKeySequence("Ctrl+P"), &frmMain::mnuFile_Click);
    mnuFile[1] = nullptr;
    file->addSeparator();
    mnuFile[2] = add(file, "mnuFile", 2, "&Export to Text File", QKeySequence("Ctrl+T"),
                     &frmMain::mnuFile_Click);
    mnuFile[3] = nullptr;
    file->addSeparator();
    // Ctrl+X leaves the program here and does not cut text; eventFilter keeps the text boxes from
    // claiming the key.
    mnuFile[4] = add(file, "mnuFile", 4, "E&xit", QKeySequence("Ctrl+X"), &frmMain::mnuFile_Click);

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEditMenu");
    mnuEdit[0] = add(edit, "mnuEdit", 0, "&Copy", QKeySequence("Ctrl+C"), &frmMain::mnuEdit_Click);

    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("mnuViewMenu");
    mnuView[0] = add(view, "mnuView", 0, "&This text in new window...", QKeySequence("Ctrl+N"),
                     &frmMain::mnuView_Click);
    mnuView[1] = add(view, "mnuView", 1, "&Headers Index...", QKeySequence("Ctrl+H"),
                     &frmMain::mnuView_Click);
    mnuView[2] = add(view, "mnuView", 2, "&Note Window", QKeySequence(), &frmMain::mnuView_Click);
    mnuView[2]->setCheckable(true);
    mnuView[2]->setChecked(true);
    mnuView[3] = nullptr;
    view->addSeparator();
    menuSectionsPerPage = view->addMenu("&Sections per page");
    menuSectionsPerPage->setObjectName("mnuView(4)");
    // A submenu's own entry in the parent menu, stored so that the array index still matches the
    // item's position.
    mnuView[4] = menuSectionsPerPage->menuAction();
    mnuPara[0] = nullptr;
    for (int k = 1; k <= 10; ++k) {
        // Items 1 to 9 get Shift+F1 to Shift+F9 and item 10 gets Shift+F11. Shift+F10 is left out;
        // it is the usual key for opening a context menu.
        const QKeySequence shortcut(k < 10 ? QStringLiteral("Shift+F%1").arg(k)
                                           : QStringLiteral("Shift+F11"));
        mnuPara[k] = add(menuSectionsPerPage, "mnuPara", k, QString::number(k), shortcut,
                         &frmMain::mnuPara_Click);
        // No action group joins these items, so a click toggles just the clicked item's own mark.
        // Form_Load and showPreferences set all ten marks from the preference.
        mnuPara[k]->setCheckable(true);
    }
    menuFontSize = view->addMenu("&Font Size");
    menuFontSize->setObjectName("mnuView(5)");
    mnuView[5] = menuFontSize->menuAction();
    const char* const fontCaptions[5] = {"&Small", "&Medium", "&Large", "&Extra Large",
                                         "&Really too large"};
    for (int k = 0; k < 5; ++k) {
        mnuFont[k] = add(menuFontSize, "mnuFont", k, fontCaptions[k], QKeySequence(),
                         &frmMain::mnuFont_Click);
        mnuFont[k]->setCheckable(true);
    }

    QMenu* tools = menuBar()->addMenu("&Tools");
    tools->setObjectName("mnuToolsMenu");
    mnuTools[0] = nullptr;
    mnuTools[1] =
        add(tools, "mnuTools", 1, "&Options...", QKeySequence("Ctrl+O"), &frmMain::mnuTools_Click);
    mnuTools[2] = nullptr;
    tools->addSeparator();
    mnuTools[3] = add(tools, "mnuTools", 3, "&Find Your Note...", QKeySequence("Ctrl+Y"),
                      &frmMain::mnuTools_Click);
    mnuTools[4] =
        add(tools, "mnuTools", 4, "&Goto Page...", QKeySequence("F5"), &frmMain::mnuTools_Click);
    mnuTools[5] = nullptr;
    tools->addSeparator();
    mnuTools[6] = add(tools, "mnuTools", 6, "&Feast Preparation Wizard...", QKeySequence(),
                      &frmMain::mnuTools_Click);

    QMenu* bookmarks = menuBar()->addMenu("&BookMark");
    bookmarks->setObjectName("mnuBookMarkMenu");
    mnuBookMark[0] = add(bookmarks, "mnuBookMark", 0, "&Add Bookmark", QKeySequence("Ctrl+A"),
                         &frmMain::mnuBookMark_Click);
    mnuBookMark[1] = add(bookmarks, "mnuBookMark", 1, "&Edit/Remove BookMarks", QKeySequence(),
                         &frmMain::mnuBookMark_Click);
    mnuBookMark[2] = nullptr;
    bookmarks->addSeparator();
    m_bookmarksFeature->addJumpItems(bookmarks);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelpMenu");
    mnuHelp[0] = add(help, "mnuHelp", 0, "&About...", QKeySequence(), &frmMain::mnuHelp_Click);
}

// Each call places the second widget right after the first, so the pairs must be linked from front
// to back: 16 widgets take 15 calls. The calls name QWidget because this method hides the static
// one of the same name. cmdLocate is absent, as it takes no focus.
void frmMain::setTabOrder() {
    const QList<QWidget*> order = {
        txtFind, optFind[0],  optFind[1],  cmdFind[0], cmdFind[1], cmdFind[2], cmdFind[3], datMain,
        hsbMain, cmdQuery[0], cmdQuery[1], cmbGoto,    cmdGoTo,    txtMain,    txtNote,    cmdBar};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The find box has the first tab position: it holds the focus when the window opens.
    txtFind->setFocus();
}

bool frmMain::LoadDataBase(const QString& givenBook) {
    // An empty argument means that the usual places are searched, and an empty result of that
    // search counts as a missing book. The name is stored before the checks, so it is also set
    // when loading fails.
    m_databaseName = givenBook.isEmpty() ? locateDatabase() : givenBook;
    // A given folder is not missing: opening it says that it is not a book.
    const bool found = givenBook.isEmpty() ? !m_databaseName.isEmpty() && FileExists(m_databaseName)
                                           : QFileInfo::exists(givenBook);
    if (!found) {
        if (m_splash)
            m_splash->hide();
        ui().message(givenBook.isEmpty() ? missingDatabaseMessage() : missingBookMessage(givenBook),
                     MsgIcon::Critical);
        return false;
    }
    try {
        // The database is constructed before setBook is entered. If the constructor throws, the
        // session is not touched and false is returned after the message.
        m_session.setBook(std::make_unique<BookDatabase>(m_databaseName));
    } catch (const BookError& e) {
        // A file of that name that is not a book: say so rather than fail later.
        if (m_splash)
            m_splash->hide();
        ui().message(e.description(), MsgIcon::Critical);
        return false;
    }
    return true;
}

// The book must load first, since the titles of the "To Section..." list come from it. On failure
// nothing below runs and the controls stay as the constructor left them. No page is shown yet;
// that is left to OpenBookRecordset.
bool frmMain::Form_Load(const QString& givenBook) {
    if (!LoadDataBase(givenBook))
        return false;
    cmbGoto->clear();
    cmbGoto->addItems(database()->writingTitles());
    // The flag is up just around this one assignment, so that selecting the first title at
    // start-up does not pass for the reader's own choice.
    m_session.setIgnoreWritingChoice(true);
    cmbGoto->setCurrentIndex(0);
    m_session.setIgnoreWritingChoice(false);
    // Each start begins with a note height of 700 twips, whatever height was loaded with the
    // preferences.
    m_preferences.noteHeight = 700;
    // setChecked does not emit triggered, so setting the mark here does not run ToggleNoteWindow.
    mnuView[2]->setChecked(m_preferences.viewNote);
    m_bookmarksFeature->refreshMenu();
    // With the minimum of 1 set in buildControls, the bar runs from 1 to 269. A click beside the
    // thumb moves 3 pages, an arrow moves 1.
    hsbMain->setPageStep(3);
    hsbMain->setMaximum(269);
    for (int k = 1; k <= 10; ++k)
        mnuPara[k]->setChecked(k == m_preferences.paragraphsPerPage);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The fractions are cut off, so a screen of 1920 by 1080 gives 1881 by 1026. The size
        // excludes the window's frame and title bar, which need some of the rest. The primary
        // screen need not begin at 0,0, hence the move to its own corner.
        resize(int(area.width() * 0.98), int(area.height() * 0.95));
        move(area.topLeft());
    }
    // Only copies the settings; a redraw has to wait until OpenBookRecordset has opened a page.
    CopyDisplaySettingsToMainWindow();
    return true;
}

void frmMain::OpenBookRecordset() {
    m_session.openWholeBook();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        // Set before the work starts: a second close event, such as one that arrives while a
        // message below is open, must not finish the session and save again.
        m_unloaded = true;
        // The session is finished before the settings are written, so whatever it still changes in
        // the preferences is saved too.
        m_session.finish();
        const QString failure = SettingsStore::saveAll(m_preferences, m_bookmarks);
        // A failed save is told but does not hold the window open: the event is accepted and the
        // program ends either way.
        if (!failure.isEmpty())
            ui().message(failure, MsgIcon::Exclamation);
    }
    event->accept();
    EndProgram();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Returning true keeps an event from its control, returning false lets it through. The tests run
// from top to bottom, and those that do not return leave the event to the ones after them and
// finally to the base class.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hsbMain && event->type() == QEvent::KeyPress) {
        // Left goes back a page and Right forward; Qt's scroll bar has them the other way.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // Moves the value by one single step, so the page changes through hsbMain_Change as it
            // does for an arrow click. At either end of the range the value stays and nothing is
            // emitted.
            hsbMain->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                       : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    // The second half of what hsbMain_Change put off while the button was down. The flag is
    // lowered first, so one release answers for one change. The event still goes on to the bar,
    // and the page is read from its value only once the timer fires.
    if (watched == hsbMain && event->type() == QEvent::MouseButtonRelease && m_scrollChangeOwed) {
        m_scrollChangeOwed = false;
        // After the bar has taken its release.
        QTimer::singleShot(0, this, [this] { m_session.goToScrollBarPage(hsbMain->value()); });
    }
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == txtFind || watched == txtMain || watched == txtNote)) {
        // The window's accelerators win over the text boxes' own editing keys.
        auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl; combinations such as Ctrl+Shift+C are left to the
        // box.
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_C || key->key() == Qt::Key_X || key->key() == Qt::Key_A)) {
            // A text box claims an editing key by accepting this event. Ignored and withheld from
            // the box, the key goes on to the menu shortcut: copy, exit or add bookmark.
            event->ignore();
            return true;
        }
    }
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A modifier pressed on its own is not a key typed into the box: it must not collapse
        // the page's selection, or Ctrl+C from here would have nothing left to copy.
        if (isModifierOnly(key->key()))
            return QMainWindow::eventFilter(watched, event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return and the keypad's Enter are both passed on as 13 and go no further. Other keys are
        // reported with their Qt code and then still typed into the box.
        txtFind_KeyDown(enter ? 13 : key->key());
        return enter;
    }
    // The focus also leaves when a dialog or another program's window comes to the front, so the
    // note is written then too, without waiting for the save timer.
    if (watched == txtNote && event->type() == QEvent::FocusOut)
        m_session.notes().boxLeft(); // the single-space rule, then the note is written
    else if ((watched == txtNote || watched == txtNote->viewport()) &&
             (event->type() == QEvent::MouseButtonPress ||
              event->type() == QEvent::MouseButtonRelease))
        txtNote_Guard();
    // The state has already changed when this event arrives, so isMinimized() tells the new one:
    // minimizing is skipped, and restoring or maximizing lays the window out.
    if (watched == this && event->type() == QEvent::WindowStateChange && !isMinimized())
        Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::mnuFile_Click(int index) {
    switch (index) {
    case 0:
        m_output->printPage();
        break;
    case 2:
        m_output->exportPage();
        break;
    case 4:
        // Goes through closeEvent, so leaving by the menu saves the same things as closing the
        // window by its title bar.
        close();
        break;
    default:
        break;
    }
}

void frmMain::mnuEdit_Click(int index) {
    if (index == 0)
        m_output->copySelection();
}

void frmMain::mnuView_Click(int index) {
    switch (index) {
    case 0:
        m_output->showTempWindow();
        break;
    case 1:
        ShowHeaders();
        break;
    case 2:
        ToggleNoteWindow();
        break;
    default:
        break;
    }
}

void frmMain::mnuTools_Click(int index) {
    switch (index) {
    case 1:
        m_options->showOptions();
        break;
    case 3:
        // The search works with the note pane in view, so a pane marked as hidden is first
        // switched on by the same handler that its menu item uses.
        if (!mnuView[2]->isChecked())
            mnuView_Click(2);
        ShowNoteSearch();
        break;
    case 4:
        ShowGoto();
        break;
    case 6:
        m_feast->showWizard();
        break;
    default:
        break;
    }
}

void frmMain::mnuHelp_Click(int index) {
    if (index == 0)
        m_about->showAbout();
}

// Handles just the two fixed items; the jump items below the separator are added and kept by the
// bookmarks feature.
void frmMain::mnuBookMark_Click(int index) {
    if (index == 0)
        m_bookmarksFeature->showAddDialog();
    else if (index == 1)
        m_bookmarksFeature->showEditDialog();
}
