#pragma once
// The main reading window: the menus, the page and the wiring. Its parts are widgets of their
// own that own their controls, layout and events: the note pane with the page text, the bar and
// the note box, and the four bottom frames (find, moving between pages, query, sections). The
// window connects them to the reading session and to the features, which own their own windows.
// Controls keep the names the program gives them as objectNames.
#include "reading/ReadingPosition.h"
#include "reading/ReadingSession.h"
#include "settings/Bookmarks.h"
#include "settings/Preferences.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class AboutFeature;
class BookmarksFeature;
class BottomFrame;
class FeastFeature;
class FindBar;
class MovingBar;
class NotePane;
class NoteSearchDialog;
class OptionsFeature;
class OutputFeature;
class QAction;
class QueryBar;
class SearchFeature;
class SectionBar;
class TextBox;

// The features the window's menus and frames reach, owned by whoever builds the window.
struct WindowFeatures {
    SearchFeature& search;
    AboutFeature& about;
    OptionsFeature& options;
    OutputFeature& output;
    BookmarksFeature& bookmarks;
    FeastFeature& feast;
};

class MainWindow : public QMainWindow, public ReadingPosition {
    Q_OBJECT
public:
    // The window reads and changes the given preferences, bookmarks and session, which outlive
    // it; its messages and dialogs go through the given Ui. `makeFeatures` is called once while
    // the window is built, with the window as the features' reading position and parent; what
    // it returns outlives the window's menus.
    using FeatureMaker = std::function<WindowFeatures(MainWindow&)>;
    MainWindow(Ui& ui, ReaderPreferences& preferences, Bookmarks& bookmarks,
               ReadingSession& session, const FeatureMaker& makeFeatures,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    Recordset& book() override { return m_session.book(); }
    BookDatabase* database() const { return m_session.database(); }

    // The splash window of the start, hidden before a start-up message can be covered by it.
    void setSplashWindow(QWidget* splash) { m_splash = splash; }

    // --- start-up ---
    // Opens the given book, or the first found in the usual places, and prepares the window:
    // the menus' check marks, the place and size on the screen, the display preferences. The
    // section list, a pass over the whole book, is filled once the window has been painted.
    // False when there is no book to read: the message has been shown.
    bool loadBook(const QString& givenBook = QString());
    // The whole book, its first section current and its first page drawn.
    void openBook();
    // Writes what the reader would lose if the program ended now: the note being edited, the
    // notes kept from failed writes and the settings; tells the reader what failed. Closing
    // the window (File > Exit) does this once before the program ends.
    void savePendingWork();

    // The display preferences to the page and the note box, and the page drawn again.
    void applyDisplaySettings();

    // --- where the reader is (ReadingPosition) ---
    void goToSection(qint64 id) override;
    QString pageText() const override;
    QString pageSelection() const override;
    QString noteText() const override;
    QString selectionReference() const override;
    QString caption() const override;

signals:
    // The window has closed: the notes and the preferences are written; the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // --- building (MainWindowControls.cpp, MainWindowActions.cpp) ---
    void createControls();
    void placeControls();
    // Lays the window out again from its size and the note preferences.
    void layOut();
    // The four frames of the bottom row, left to right.
    QList<BottomFrame*> bottomFrames() const;
    // The bottom row grown alike where the fonts of its frames need it.
    void fitBottomRowToFont();
    void createFeatures(const FeatureMaker& makeFeatures);
    void createActions();
    void createMenus();
    void setTabOrder();
    void connectSession();
    void bindNote();
    bool openDatabase(const QString& givenBook);
    // The writings' titles into the section list, the first one shown.
    void fillSectionList(const QStringList& titles);

    // --- the page and moving through it (MainWindowPage.cpp) ---
    void find(FindStep step, FindMatch match);
    void setSectionsPerPage(int sections);
    // The check mark on the sections-per-page item the preferences hold.
    void checkSectionsPerPage();
    void setFontSize(int index);
    void copyDisplaySettings();
    void showPreferences();

    // --- the note pane (MainWindowNotes.cpp) ---
    void toggleNoteWindow();
    void findYourNote();
    void showNoteSearch();

    Ui& m_ui;
    ReaderPreferences& m_preferences;
    Bookmarks& m_bookmarks;
    ReadingSession& m_session;

    // Features, each with its own windows.
    SearchFeature* m_search = nullptr;
    AboutFeature* m_about = nullptr;
    OptionsFeature* m_options = nullptr;
    OutputFeature* m_output = nullptr;
    BookmarksFeature* m_bookmarksFeature = nullptr;
    FeastFeature* m_feast = nullptr;
    QPointer<NoteSearchDialog> m_noteSearch;
    QPointer<QWidget> m_splash;

    // Parts of the window.
    NotePane* m_notePane = nullptr; // famHidden
    TextBox* m_page = nullptr;      // txtMain, the pane's
    TextBox* m_note = nullptr;      // txtNote, the pane's
    FindBar* m_findBar = nullptr;
    MovingBar* m_movingBar = nullptr;
    QueryBar* m_queryBar = nullptr;
    SectionBar* m_sectionBar = nullptr;

    // Actions.
    QAction* m_printAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_exportNotesAction = nullptr;
    QAction* m_importNotesAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_copyWithReferenceAction = nullptr;
    QAction* m_noteHistoryAction = nullptr;
    QAction* m_findAllAction = nullptr;
    QAction* m_tempWindowAction = nullptr;
    QAction* m_headersAction = nullptr;
    QAction* m_noteWindowAction = nullptr;
    QAction* m_sectionsPerPageActions[10] = {}; // 1 to 10 sections
    QAction* m_fontSizeActions[5] = {};
    QAction* m_optionsAction = nullptr;
    QAction* m_findNoteAction = nullptr;
    QAction* m_gotoAction = nullptr;
    QAction* m_feastAction = nullptr;
    QAction* m_addBookmarkAction = nullptr;
    QAction* m_editBookmarksAction = nullptr;
    QAction* m_aboutAction = nullptr;

    bool m_closed = false;
    bool m_fillingNote = false; // the note box is being filled by the binding, not the reader
    bool m_fittingBottomRow = false;
    // The section list of the book just loaded, filled after the window's first paint.
    bool m_sectionListOwed = false;
};
