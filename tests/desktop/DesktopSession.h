#pragma once
// The desktop tier's support: a private X server with a window manager, the program started on
// it with a private home and a small book, real input through XTEST (xdotool), and what a
// reader sees and keeps: window titles, visible windows, the clipboard, files, the book's rows
// and the settings file.
#include "BookBuilder.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

namespace desktop {

// The tools the tier needs that are missing here, by name (empty when all are present).
QStringList missingTools();

// Polls `condition` until it holds or `timeoutMs` passes; true when it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000);
// Polls `condition` for `periodMs`; true when it never held (for "and nothing more happens").
bool staysFalse(const std::function<bool()>& condition, int periodMs = 1500);

using WindowId = qulonglong;

// The main window's menus, in the menu bar's order.
enum MenuTitle { FileMenu, EditMenu, ViewMenu, ToolsMenu, BookMarkMenu, HelpMenu, MenuTitleCount };

// A virtual X server (Xvfb on a free display) with openbox managing its windows.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts the server and the window manager; false (with `error()`) when either fails.
    bool start();
    // Ends the window manager and the server.
    void stop();
    // Ends the server at once (SIGKILL), as when the display goes away under the program.
    void killServer();
    bool isRunning() const;
    QString display() const { return m_display; } // ":N"
    QString error() const { return m_error; }

    // Runs an X tool (xdotool, xprop, xwininfo, xclip) on this display; its standard output.
    QString tool(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;

private:
    bool startOnce();
    bool windowManagerReady() const;

    QTemporaryDir m_home; // the window manager's private home
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QString m_error;
};

// One run of the program under test on an XServer, with its own home, data and config folders.
class ProgramRun {
public:
    // `program` is the path of the built program.
    ProgramRun(XServer& x, const QString& program);
    ~ProgramRun(); // ends the program if it still runs
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // --- before the start ---
    // Writes the book where the program looks first (the user's data folder).
    void writeBook(const QList<SectionRow>& sections);
    // Writes these keys into the settings file's [Settings] section.
    void writeSettings(const QMap<QString, QString>& values);
    // Extra environment for the program (QT_SCALE_FACTOR, ...).
    void setEnvironment(const QString& name, const QString& value);
    // The screen's pixels per design pixel (as QT_SCALE_FACTOR sets it); 1 by default.
    void setScale(double scale);

    // Command-line arguments for the program (none by default).
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }
    // A further start of the program by the same user: this run's home, book, settings and
    // environment, its own process.
    std::unique_ptr<ProgramRun> anotherStart() const;

    // Starts the program and waits until its main window shows the first page and is active.
    // Without a book written before, a small one is written, unless `writesNoBook` (a new
    // reader's first run: the program finds its own).
    bool start();
    void writesNoBook() { m_writeBookIfMissing = false; }
    // Starts the program's process and returns at once (false when it could not be started).
    bool startProcess();
    QString error() const { return m_error; }

    // --- the process ---
    qint64 pid() const;
    bool isRunning() const;
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const;
    bool crashed() const; // ended by a signal
    void sendSignal(int signal);
    void kill();
    QString output() const; // what the program wrote on stdout and stderr

    // --- where things are ---
    QString home() const { return m_sharedHome.isEmpty() ? m_home.path() : m_sharedHome; }
    QString bookPath() const;
    QString settingsPath() const;

    // --- windows, as the window system has them ---
    struct Window {
        WindowId id = 0;
        QString title;
        bool isMenu = false; // a popup menu (or a tooltip)
    };
    QList<Window> visibleWindows() const; // the program's titled top-level windows
    QStringList visibleTitles() const;
    QString describeWindows() const; // every mapped window, for a failing case's report
    WindowId mainWindow() const;     // the window with the page caption, 0 if none
    QString mainTitle() const;
    QString mainCaption() const { return captionOf(mainTitle()); }
    // The caption shown, without the application name Qt may append on this platform.
    static QString captionOf(const QString& title);
    WindowId windowCaptioned(const QString& caption) const; // 0 if no visible window
    bool waitForWindow(const QString& caption, int timeoutMs = 10000) const;
    bool waitForNoWindow(const QString& caption, int timeoutMs = 10000) const;
    int countCaptioned(const QString& caption) const;
    WindowId activeWindow() const;
    QString activeCaption() const;
    QRect geometry(WindowId window) const; // the client area on the screen
    // The window's pixels as the screen shows them (ImageMagick's import); null if it fails.
    QImage grab(WindowId window) const;
    bool popupMenuOpen() const;
    QList<QRect> openMenus() const; // the open popup menus, where they are on the screen

    // --- input ---
    void activate(WindowId window); // as a click on its title bar does
    void key(const QString& keys);  // xdotool key names: "ctrl+o", "Escape", "shift+Tab"
    void accessKey(QChar letter);   // Alt held with the letter, as a reader presses it
    // --- menus ---
    bool openMenuByAccessKey(QChar letter);
    // Opens a menu with its access key, then presses `itemKeys` (xdotool key names separated
    // by blanks: an item's access key, or "Down Return", ...).
    bool chooseMenuItem(QChar menuLetter, const QString& itemKeys);
    // Opens the menu by a click on its title, then presses `itemKeys`.
    bool chooseMenuItemByMouse(MenuTitle menu, const QString& itemKeys);
    bool openMenuByMouse(MenuTitle menu);
    // Opens the menu by a click on its title and clicks its first item.
    bool clickFirstMenuItem(MenuTitle menu);
    void typeText(const QString& text);
    void click(const QPoint& screenPoint);
    void mouseDown(const QPoint& screenPoint);
    void mouseUp();
    void clickCloseBox(WindowId window);
    // A point of the main window given in twips from its client area's bottom-left corner
    // (the bottom frames keep fixed offsets from there at the default font).
    QPoint mainWindowPoint(double twipsFromLeft, double twipsAboveBottom) const;
    QPoint scrollBarRightArrow() const;
    QPoint scrollBarLeftArrow() const;
    QPoint scrollBarTroughRight() const;
    QPoint findBoxPoint() const;     // the box "Text to look for"
    QPoint queryButtonPoint() const; // the main window's "&Query"
    QPoint noteBoxPoint() const;     // inside the note box, when the note window is on
    // Clicks into the note box, puts the cursor at the end of the note and types `text`.
    void typeIntoNote(const QString& text);

    // --- what the reader keeps ---
    QString clipboard() const;
    QVariant bookField(qint64 sectionId, const QString& field) const; // null QVariant for Null
    QString note(qint64 sectionId) const { return bookField(sectionId, "note").toString(); }
    QString setting(const QString& key) const; // empty if absent

private:
    QString xdotool(const QStringList& arguments) const;
    QList<Window> mappedWindows() const; // menus too
    // Finds where each menu's title is; false (and nothing learnt) when a menu does not open.
    bool learnMenuTitles();

    XServer& m_x;
    QString m_program;
    QTemporaryDir m_home;
    QString m_sharedHome; // another run's home, for a further start of the program
    QStringList m_arguments;
    QMap<QString, QString> m_extraEnvironment;
    double m_scale = 1.0;
    bool m_writeBookIfMissing = true;
    QList<QPoint> m_menuTitles; // where each menu's title is clicked
    std::unique_ptr<QProcess> m_process;
    mutable QByteArray m_output;
    QString m_error;
};

// The base of every desktop test program: one X server for the program's cases (started again
// when a case has ended it), a fresh run of the program for each case, everything ended after
// each case, also when it fails. The cases skip where the desktop tools are missing.
class DesktopTest : public QObject {
    Q_OBJECT
protected:
    XServer& x() { return m_x; }
    ProgramRun& program() { return *m_run; }
    // Starts the program of this case on `sections`; fails the case (returns false) when the
    // main window does not come.
    bool startOn(const QList<SectionRow>& sections);
    // Runs before each case on its fresh run (settings, environment), before the start.
    virtual void prepare(ProgramRun& run) { Q_UNUSED(run); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    XServer m_x;
    std::unique_ptr<ProgramRun> m_run;
};

} // namespace desktop
