#pragma once
// The main reading window. One class; each folder of the program contributes the handlers of
// the behaviour it owns (search/, notes/, bookmarks/, output/, feast/, settings/, about/).
#include "platform/TextBox.h"
#include "reader/DataControl.h"
#include "reader/PageScrollBar.h"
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

class BookDatabase;
class NoteSearchDialog;
class SearchFeature;
class QAction;
class QMenu;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window owns the reader's preferences and bookmarks, as loaded from the settings store.
    frmMain(Preferences preferences, Bookmarks bookmarks, QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window of the run, or nullptr.
    static frmMain* instance();

    // --- controls, named as the program names them (objectName is the same) ---
    QFrame* famHidden;
    TextBox* txtMain;
    QPushButton* cmdBar;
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
    QAction* mnuTools[7]; // 1 to 6
    QAction* mnuBookMark[12];
    QAction* mnuHelp[1];
    QMenu* menuSectionsPerPage;
    QMenu* menuFontSize;

    // The open book and where the reader is in it.
    ReadingSession& session() { return m_session; }
    Recordset& book() { return m_session.book(); }
    Preferences& preferences() { return m_preferences; }
    Bookmarks& bookmarks() { return m_bookmarks; }
    BookDatabase* database() const { return m_session.database(); }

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

    // --- bookmarks (bookmarks/) ---
    void CreateMenu();
    void mnuBookMark_Click(int index);

    // --- options and about (settings/, about/) ---
    void ShowOptions();
    void ShowAbout();

    // --- output (output/) ---
    void PrintCurrentPage();
    void ExportText();
    void ShowTempWindow();
    void CopyMainSelection();

    // --- feast (feast/) ---
    void ShowFeastWizard();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void setTabOrder();

    void showPage();

    Preferences m_preferences;
    Bookmarks m_bookmarks;
    ReadingSession m_session; // after the preferences, which it reads
    SearchFeature* m_search;
    QPointer<NoteSearchDialog> m_noteSearch;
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
