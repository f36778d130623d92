#pragma once
// The main reading window. One class; search/ and notes/ contribute the handlers of the
// behaviour they own, and the features (bookmarks, output, feast, options, about) are objects
// it creates and calls.
#include "mainwindow/NotePane.h"
#include "platform/TextBox.h"
#include "reader/DataControl.h"
#include "reader/PageScrollBar.h"
#include "reading/ReadingPosition.h"
#include "reading/ReadingSession.h"
#include "settings/Bookmarks.h"
#include "settings/Preferences.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>

class AboutFeature;
class BookDatabase;
class NoteSearchDialog;
class SearchFeature;
class BookmarksFeature;
class FeastFeature;
class OptionsFeature;
class OutputFeature;
class PagePrinter;
class QAction;
class QMenu;

class frmMain : public QMainWindow, public ReadingPosition {
    Q_OBJECT
public:
    // The window owns the reader's preferences and bookmarks, as loaded from the settings store.
    frmMain(Preferences preferences, Bookmarks bookmarks, QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window of the run, or nullptr.
    static frmMain* instance();

    // --- controls, named as the program names them (objectName is the same) ---
    NotePane* famHidden;
    TextBox* txtMain;
    NoteBar* cmdBar;
    TextBox* txtNote;
    QGroupBox* famTextToLookFor;
    QLineEdit* txtFind;
    QRadioButton* optFind[2];
    QPushButton* cmdFind[4];
    QGroupBox* famMove;
    DataControl* datMain;
    PageScrollBar* hsbMain;
    QGroupBox* famQuery;
    QPushButton* cmdQuery[2];
    QGroupBox* famGoTo;
    QComboBox* cmbGoto;
    QPushButton* cmdGoTo;
    QPushButton* cmdLocate;

    // --- menus: one indexed array each; separators are null entries ---
    QAction* mnuFile[5];
    QAction* mnuEdit[1];
    QAction* mnuView[6];
    QAction* mnuPara[11]; // 1 to 10
    QAction* mnuFont[5];
    QAction* mnuTools[7];    // 1 to 6
    QAction* mnuBookMark[3]; // 0 "&Add Bookmark", 1 "&Edit/Remove BookMarks"; the jump items
                             // belong to the bookmarks feature
    QAction* mnuHelp[1];
    QMenu* menuSectionsPerPage;
    QMenu* menuFontSize;

    // The open book and where the reader is in it.
    ReadingSession& session() { return m_session; }
    Recordset& book() override { return m_session.book(); }
    Preferences& preferences() { return m_preferences; }
    Bookmarks& bookmarks() { return m_bookmarks; }
    BookDatabase* database() const { return m_session.database(); }
    BookmarksFeature& bookmarksFeature() { return *m_bookmarksFeature; }
    FeastFeature& feast() { return *m_feast; }
    PagePrinter& printer() { return *m_printer; }

    // The splash window of the start, hidden before a start-up message can be covered by it.
    void setSplashWindow(QWidget* splash) { m_splash = splash; }

    // --- where the reader is (ReadingPosition) ---
    void goToSection(qint64 id) override;
    QString pageText() const override;
    QString pageSelection() const override;
    QString noteText() const override;
    QString caption() const override;

    // --- start-up and shutdown (app/, reader/) ---
    // The load handler, steps 1 to 12, on the given book or the first found in the usual places.
    // False when the book is missing: the message has been shown and the program must end.
    bool Form_Load(const QString& givenBook = QString());
    bool LoadDataBase(const QString& givenBook = QString());
    // Opens the book from the data control's database name: first record current, first page.
    void OpenBookRecordset();

    // --- page composition and navigation (reader/) ---
    void WriteTextToScreen() { m_session.redraw(); }
    void hsbMain_Change();
    void hsbMain_Scroll();
    void Form_Resize();
    void MainFormResize();
    void mnuPara_Click(int index);
    void mnuFont_Click(int index);

    // --- menu dispatch (reader/) ---
    void mnuFile_Click(int index);
    void mnuEdit_Click(int index);
    void mnuView_Click(int index);
    void mnuTools_Click(int index);
    void mnuHelp_Click(int index);

    // --- find, query, headers, go to (search/) ---
    void cmdFind_Click(int index);
    void txtFind_KeyDown(int keyCode);
    void cmdQuery_Click(int index);
    void cmbGoto_Click();
    void cmdGoTo_Click();
    void ShowHeaders();
    void ShowGoto();

    // --- notes (notes/) ---
    void BindNote(); // connects txtNote to the session's note; called once from the constructor
    void txtNote_Guard(); // the single-space rule
    void ToggleNoteWindow();
    void cmdBar_MouseMove(Qt::MouseButtons buttons, double yTwips);
    void cmdBar_MouseUp(Qt::MouseButton button);
    void ShowNoteSearch();

    void mnuBookMark_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void createFeatures();
    void buildMenus();
    void showPreferences();
    void setTabOrder();

    void showPage();

    Preferences m_preferences;
    Bookmarks m_bookmarks;
    ReadingSession m_session; // after the preferences, which it reads
    SearchFeature* m_search;
    QPointer<NoteSearchDialog> m_noteSearch;
    std::unique_ptr<PagePrinter> m_printer;
    AboutFeature* m_about = nullptr;
    OptionsFeature* m_options = nullptr;
    OutputFeature* m_output = nullptr;
    BookmarksFeature* m_bookmarksFeature = nullptr;
    FeastFeature* m_feast = nullptr;
    QPointer<QWidget> m_splash;
    QString m_databaseName;
    bool m_unloaded = false;
    bool m_fillingNote = false; // the note box is being filled by the binding, not the reader
    // A change of the scroll bar that waits for the mouse button's release.
    bool m_scrollChangeOwed = false;
};

// Copies the display preferences to the main window's text boxes and redraws the page.
void ApplyDisplaySettings();
// The copy part only (start-up uses it without the redraw).
void CopyDisplaySettingsToMainWindow();
