/*
 * Drives a real desktop program from a Qt test: it starts a private Xvfb display with openbox,
 * runs the program on it in its own home directory, and acts on it as a user would. XServer owns
 * the display and the window manager, and its tool() runs the command-line tools that nearly all
 * window, input and clipboard work goes through. ProgramRun holds one run of the program: book,
 * settings and environment are set first, start() waits for the active main window, then cases
 * send input and poll with waitFor(). DesktopTest ties both to the Qt Test slots, keeping the
 * server across cases and making a fresh ProgramRun for each.
 */
#include "DesktopSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace desktop {

namespace {
// Pause between two looks at a condition in waitFor(). The looks often run several tools, so the
// real interval is longer.
constexpr int PollMs = 40;
constexpr int ToolTimeoutMs = 10000;
// Twips per design pixel at the 96 dots per inch the program is started with.
constexpr double TwipsPerPixel = 15.0;
// What Qt appends to every title on X11 while an application display name is set.
const QString AppendedName = QStringLiteral(" \u2014 Orrindel");

// Every process the tier starts dies with the test program, even when the test is killed.
void dieWithParent(QProcess& process) {
    // The modifier runs in the child between fork and exec, so it must be set before start(). The
    // death signal setting survives the exec. Linux ties it to the thread that forked, so start
    // processes from a thread that lives as long as they should.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Kills without asking and waits up to five seconds for the end before the QProcess is destroyed.
// Afterwards the pointer is null, so a second call does nothing; exit code and unread output are
// gone with the object.
void endProcess(std::unique_ptr<QProcess>& process) {
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process.reset();
}

// Picks out the whole numbers in order: "1, 1, 20, 5" gives {1, 1, 20, 5}, and text without digits
// gives an empty list.
QList<int> numbersIn(const QString& text) {
    QList<int> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured().toInt());
    return numbers;
}

// The value after "label" on a line of xwininfo's output.
int xwininfoValue(const QString& output, const QString& label) {
    for (const QString& line : output.split('\n')) {
        const QString trimmed = line.trimmed();
        // The label must begin the trimmed line, so "Width:" finds "  Width: 640" and yields 640,
        // but does not match "Border width: 0". No matching line gives 0, the same as a true zero.
        if (trimmed.startsWith(label))
            return trimmed.mid(label.size()).trimmed().toInt();
    }
    return 0;
}
} // namespace

QStringList missingTools() {
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xclip", "xprop", "xwininfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    return missing;
}

// Looks at the condition before the clock, so it is tested at least once even with a timeout of 0,
// and once more after the last pause. The condition may be costly: the timeout is checked only
// between looks and does not interrupt one.
bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // qWait() runs the event loop, which lets QProcess notice output and exits while a case
        // waits; a plain sleep would leave isRunning() out of date.
        QTest::qWait(PollMs);
    }
}

// Takes the full period when it succeeds and returns false as soon as the condition holds once.
bool staysFalse(const std::function<bool()>& condition, int periodMs) {
    return !waitFor(condition, periodMs);
}

// --- XServer ---

XServer::XServer() = default;

XServer::~XServer() {
    stop();
}

// stop() after a failed attempt removes both processes, so the next attempt starts from nothing.
// After three failures m_error holds the reason of the last one.
bool XServer::start() {
    // On a loaded machine a fresh server now and then refuses the window manager's first
    // connection; a new server on another display is tried before the case gives up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnce())
            return true;
        stop();
    }
    return false;
}

bool XServer::startOnce() {
    m_server = std::make_unique<QProcess>();
    dieWithParent(*m_server);
    // Standard output must carry the display number alone; merged with the server's messages it
    // could not be read as one.
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd: the server picks a free display and writes its number on standard output,
    // so test programs running side by side never meet.
    m_server->start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24",
                                             "-nolisten", "tcp", "-dpi", "96"});
    if (!m_server->waitForStarted(ToolTimeoutMs)) {
        m_error = QStringLiteral("Xvfb did not start");
        return false;
    }
    QByteArray number;
    QDeadlineTimer deadline(ToolTimeoutMs * 2);
    // The number may arrive in pieces, so reading goes on until the newline that ends it. The loop
    // also stops when the server dies or 20 seconds pass, and the check below tells those cases
    // apart by the missing newline.
    while (!number.contains('\n') && !deadline.hasExpired() &&
           m_server->state() == QProcess::Running) {
        m_server->waitForReadyRead(200);
        number += m_server->readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        m_error = QStringLiteral("Xvfb gave no display: ") + m_server->readAllStandardError();
        return false;
    }
    // Output "7\n" becomes ":7", the form DISPLAY takes. It must be set before the window manager
    // starts and before any call to tool(), which both use it.
    m_display = ':' + QString::fromLatin1(number.trimmed());

    m_windowManager = std::make_unique<QProcess>();
    dieWithParent(*m_windowManager);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    // With the home and the XDG directories moved to a temporary place, openbox does not pick up
    // the personal configuration of whoever runs the tests.
    env.insert("HOME", m_home.path());
    env.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
    env.insert("XDG_CACHE_HOME", m_home.path() + "/.cache");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    m_windowManager->setProcessEnvironment(env);
    m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager->start(QStringLiteral("openbox"), {"--sm-disable"});
    // A started process is not yet a working window manager. Window activation and frame sizes
    // depend on it, so the display counts as usable only once openbox has announced itself.
    if (!m_windowManager->waitForStarted(ToolTimeoutMs) ||
        !waitFor([this] { return windowManagerReady(); }, 20000)) {
        m_error = QStringLiteral("openbox did not take the display: ") + m_windowManager->readAll();
        return false;
    }
    return true;
}

bool XServer::windowManagerReady() const {
    // A window manager that follows the EWMH standard sets this property on the root window; xprop
    // then prints a "window id", and otherwise a message that the property is not there.
    return tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// The window manager goes first, while its display still exists. Safe to call repeatedly or after
// a start that got only halfway, since endProcess() accepts null.
void XServer::stop() {
    endProcess(m_windowManager);
    endProcess(m_server);
}

// Simulates the loss of the display. Unlike stop(), it keeps the QProcess and leaves openbox to
// itself; isRunning() then turns false, and DesktopTest::init() uses that to bring up a new server
// for the next case.
void XServer::killServer() {
    if (m_server && m_server->state() != QProcess::NotRunning) {
        ::kill(pid_t(m_server->processId()), SIGKILL);
        m_server->waitForFinished(5000);
    }
}

bool XServer::isRunning() const {
    return m_server && m_server->state() == QProcess::Running;
}

// Runs one tool to its end and blocks for up to ten seconds. It returns whatever reached standard
// output even on failure, so callers who must tell an empty answer from a failed one pass ok,
// which is true only for a normal exit with code 0.
QString XServer::tool(const QString& program, const QStringList& arguments, bool* ok) const {
    QProcess process;
    dieWithParent(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(ToolTimeoutMs);
    if (!finished)
        process.kill(), process.waitForFinished(1000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// --- ProgramRun ---

ProgramRun::ProgramRun(XServer& x, const QString& program) : m_x(x), m_program(program) {}

ProgramRun::~ProgramRun() {
    kill();
}

QString ProgramRun::bookPath() const {
    return home() + "/.local/share/mirval/mirval.mdb";
}

QString ProgramRun::settingsPath() const {
    return home() + "/.config/mirval/mirval.conf";
}

void ProgramRun::writeBook(const QList<SectionRow>& sections) {
    ::writeBook(bookPath(), sections);
}

// The file is written at the latest when the QSettings object is destroyed on return. Call it
// before start() if the program is to find the values at its launch.
void ProgramRun::writeSettings(const QMap<QString, QString>& values) {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup("Settings");
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
}

void ProgramRun::setEnvironment(const QString& name, const QString& value) {
    m_extraEnvironment.insert(name, value);
}

// The factor goes both to Qt in the program and to mainWindowPoint(), which turns design positions
// into screen pixels. Setting QT_SCALE_FACTOR through setEnvironment() alone would make clicks
// miss their targets.
void ProgramRun::setScale(double scale) {
    m_scale = scale;
    setEnvironment("QT_SCALE_FACTOR", QString::number(scale));
}

// Prepares, but does not start, a second run on the same home, so it meets the same book and
// settings. Environment and scale are carried over; program arguments and the choice to write a
// missing book are not.
std::unique_ptr<ProgramRun> ProgramRun::anotherStart() const {
    auto run = std::make_unique<ProgramRun>(m_x, m_program);
    run->m_sharedHome = home();
    run->m_extraEnvironment = m_extraEnvironment;
    run->m_scale = m_scale;
    return run;
}

bool ProgramRun::start() {
    if (!startProcess())
        return false;
    // The wait also ends when the program exits, so an early crash is reported at once instead of
    // after 60 seconds. That is why isRunning() is asked again below. The main window must be
    // active too, because key presses go to the active window.
    const bool shown = waitFor(
        [this] { return !isRunning() || (mainWindow() && activeWindow() == mainWindow()); }, 60000);
    if (!shown || !isRunning()) {
        m_error = QStringLiteral("no active main window; windows: ") + visibleTitles().join(" | ") +
                  QStringLiteral("; output: ") + output();
        return false;
    }
    return true;
}

bool ProgramRun::startProcess() {
    // A book the case wrote itself, or one left by an earlier run on the same home, is kept; only
    // a missing one is filled with sample sections.
    if (m_writeBookIfMissing && !QFileInfo::exists(bookPath()))
        writeBook(simpleSections(6));
    QDir().mkpath(home() + "/.config");
    QDir().mkpath(home() + "/.cache");
    QDir().mkpath(home() + "/runtime");
    // The XDG rules want the runtime directory open to its owner alone, and Qt checks the
    // permissions of the directory it is given.
    QFile::setPermissions(home() + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home());
    env.insert("XDG_DATA_HOME", home() + "/.local/share");
    env.insert("XDG_CONFIG_HOME", home() + "/.config");
    env.insert("XDG_CACHE_HOME", home() + "/.cache");
    env.insert("XDG_RUNTIME_DIR", home() + "/runtime");
    // The design sizes in twips turn into pixels at this resolution.
    env.insert("QT_FONT_DPI", "96");
    // The texts the cases look for are English, whatever the language of the one who runs them.
    env.insert("LC_ALL", "C.UTF-8");
    env.remove("LANGUAGE");
    // A scale factor from the tester's own session must not leak in; the one chosen with
    // setScale() comes back with the extra variables below.
    env.remove("QT_SCALE_FACTOR");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    // The system's own libraries keep a little memory to the end; leaks are the unit tiers'.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    // Applied last so that a case can override any of the defaults above. Moving this loop up
    // would lose the scale factor to the remove() call.
    for (auto it = m_extraEnvironment.begin(); it != m_extraEnvironment.end(); ++it)
        env.insert(it.key(), it.value());

    m_process = std::make_unique<QProcess>();
    // Each start collects its output afresh, so text from an earlier process of this run does not
    // mix in.
    m_output.clear();
    dieWithParent(*m_process);
    m_process->setProcessEnvironment(env);
    m_process->setWorkingDirectory(home());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(m_program, m_arguments);
    if (!m_process->waitForStarted(ToolTimeoutMs)) {
        m_error = QStringLiteral("the program did not start: ") + m_process->errorString();
        return false;
    }
    return true;
}

qint64 ProgramRun::pid() const {
    return m_process ? m_process->processId() : 0;
}

bool ProgramRun::isRunning() const {
    return m_process && m_process->state() == QProcess::Running;
}

// Also true at once when no process was ever started; check the start separately.
bool ProgramRun::waitForExit(int timeoutMs) {
    return waitFor([this] { return !isRunning(); }, timeoutMs);
}

// Ask before kill(), which drops the process: from then on this gives -1 and crashed() gives
// false.
int ProgramRun::exitCode() const {
    return m_process ? m_process->exitCode() : -1;
}

// On Unix, Qt reports death by a signal as a crash, so this is also true after a sendSignal() that
// ended the program.
bool ProgramRun::crashed() const {
    return m_process && m_process->exitStatus() == QProcess::CrashExit;
}

void ProgramRun::sendSignal(int signal) {
    if (isRunning())
        ::kill(pid_t(pid()), signal);
}

void ProgramRun::kill() {
    output(); // keeps what it wrote for the report of a failed case
    endProcess(m_process);
}

// readAll() empties the process's buffer, so what it gives is added to m_output and the whole text
// is returned each time. That also keeps the text available once kill() has dropped the process.
QString ProgramRun::output() const {
    if (m_process)
        m_output += m_process->readAll();
    return QString::fromLocal8Bit(m_output);
}

// --- windows ---

QString ProgramRun::xdotool(const QStringList& arguments) const {
    return m_x.tool("xdotool", arguments);
}

// Asks the X server afresh at every call, with two tool runs per window, so a result is a snapshot
// and the call is slow. Callers that look twice may see different lists.
QList<ProgramRun::Window> ProgramRun::mappedWindows() const {
    QList<Window> windows;
    if (!isRunning())
        return windows;
    const QStringList ids =
        xdotool({"search", "--onlyvisible", "--pid", QString::number(pid())}).split('\n');
    for (const QString& id : ids) {
        if (id.trimmed().isEmpty())
            continue;
        bool ok = false;
        const QString title = m_x.tool("xdotool", {"getwindowname", id.trimmed()}, &ok);
        if (!ok)
            continue; // gone meanwhile
        // Popup menus are override-redirect windows: the window manager never frames them.
        const QString info = m_x.tool("xwininfo", {"-id", id.trimmed()});
        // endsWith() counts as 1 or 0 here, so exactly one closing newline is cut off and other
        // trailing spaces in the title stay.
        windows.append({id.trimmed().toULongLong(), title.chopped(title.endsWith('\n')),
                        info.contains("Override Redirect State: yes")});
    }
    return windows;
}

QList<ProgramRun::Window> ProgramRun::visibleWindows() const {
    QList<Window> windows;
    for (const Window& w : mappedWindows())
        if (!w.isMenu)
            windows.append(w);
    return windows;
}

QString ProgramRun::describeWindows() const {
    QStringList lines;
    for (const Window& w : mappedWindows())
        lines << QStringLiteral("%1 \"%2\"%3%4")
                     .arg(w.id)
                     .arg(w.title, w.isMenu ? " (menu)" : "",
                          w.id == activeWindow() ? " (active)" : "");
    return lines.join('\n');
}

QStringList ProgramRun::visibleTitles() const {
    QStringList titles;
    for (const Window& w : visibleWindows())
        titles << w.title;
    return titles;
}

// Turns "Find — Orrindel" into "Find", so cases can name windows by the caption the program itself
// set. A title without the suffix comes back unchanged.
QString ProgramRun::captionOf(const QString& title) {
    return title.endsWith(AppendedName) ? title.chopped(AppendedName.size()) : title;
}

WindowId ProgramRun::mainWindow() const {
    // The main window is known by the page in its title: "Orrindel  p.12" and "Orrindel  pp.3"
    // match, while a dialog titled just "Orrindel" does not. Two spaces before the "p" are
    // required. The pattern is open at the end, so the suffix Qt adds does no harm.
    static const QRegularExpression pageCaption(QStringLiteral("^Orrindel.*  pp?\\.\\d"));
    for (const Window& w : visibleWindows())
        if (pageCaption.match(w.title).hasMatch())
            return w.id;
    return 0;
}

// Without a main window the id is 0, which no listed window has, so the result is an empty string.
QString ProgramRun::mainTitle() const {
    const WindowId main = mainWindow();
    for (const Window& w : visibleWindows())
        if (w.id == main)
            return w.title;
    return QString();
}

WindowId ProgramRun::windowCaptioned(const QString& caption) const {
    for (const Window& w : visibleWindows())
        if (captionOf(w.title) == caption)
            return w.id;
    return 0;
}

int ProgramRun::countCaptioned(const QString& caption) const {
    int count = 0;
    for (const Window& w : visibleWindows())
        count += captionOf(w.title) == caption;
    return count;
}

bool ProgramRun::waitForWindow(const QString& caption, int timeoutMs) const {
    return waitFor([&] { return windowCaptioned(caption) != 0; }, timeoutMs);
}

bool ProgramRun::waitForNoWindow(const QString& caption, int timeoutMs) const {
    return waitFor([&] { return windowCaptioned(caption) == 0; }, timeoutMs);
}

// Gives 0 when the tool fails, for instance while no window is active. The window may belong to
// any process on the display.
WindowId ProgramRun::activeWindow() const {
    bool ok = false;
    const QString id = m_x.tool("xdotool", {"getactivewindow"}, &ok).trimmed();
    return ok ? id.toULongLong() : 0;
}

// Only this program's framed windows are searched, so a foreign active window, or none, gives an
// empty string.
QString ProgramRun::activeCaption() const {
    const WindowId active = activeWindow();
    for (const Window& w : visibleWindows())
        if (w.id == active)
            return captionOf(w.title);
    return QString();
}

// The rectangle is the client area in screen pixels, without the frame openbox draws around it.
// For a window that is gone every value falls back to 0.
QRect ProgramRun::geometry(WindowId window) const {
    const QString info = m_x.tool("xwininfo", {"-id", QString::number(window)});
    return QRect(xwininfoValue(info, "Absolute upper-left X:"),
                 xwininfoValue(info, "Absolute upper-left Y:"), xwininfoValue(info, "Width:"),
                 xwininfoValue(info, "Height:"));
}

// Needs ImageMagick's import, which missingTools() does not require; where it is absent or fails,
// the image is null.
QImage ProgramRun::grab(WindowId window) const {
    const QString file = home() + QStringLiteral("/grab-%1.png").arg(window);
    bool ok = false;
    m_x.tool("import", {"-window", QString::number(window), "png:" + file}, &ok);
    QImage image;
    if (ok)
        image.load(file);
    QFile::remove(file);
    return image;
}

bool ProgramRun::popupMenuOpen() const {
    return !openMenus().isEmpty();
}

QList<QRect> ProgramRun::openMenus() const {
    QList<QRect> menus;
    for (const Window& w : mappedWindows())
        if (w.isMenu)
            menus.append(geometry(w.id));
    return menus;
}

// --- input ---

void ProgramRun::activate(WindowId window) {
    // With --sync, xdotool waits for the window to become active, so keys sent next reach it.
    xdotool({"windowactivate", "--sync", QString::number(window)});
}

void ProgramRun::key(const QString& keys) {
    xdotool({"key", keys});
}

void ProgramRun::accessKey(QChar letter) {
    // A reader holds Alt a moment; released at once, Qt's menu bar may take it for a lone Alt.
    xdotool({"keydown", "alt", "key", QString(letter.toLower()), "sleep", "0.1", "keyup", "alt"});
}

bool ProgramRun::openMenuByAccessKey(QChar letter) {
    accessKey(letter);
    return waitFor([this] { return popupMenuOpen(); }, 5000);
}

// The keys are names parted by spaces: "Down Down Return" sends three presses, one after another.
// True means the menu opened and the keys were sent, not that the item has done its work.
bool ProgramRun::chooseMenuItem(QChar menuLetter, const QString& itemKeys) {
    if (!openMenuByAccessKey(menuLetter))
        return false;
    for (const QString& k : itemKeys.split(' ', Qt::SkipEmptyParts))
        key(k);
    return true;
}

bool ProgramRun::learnMenuTitles() {
    // Each menu's popup opens under its title, with the same left edge. Edit's access key is
    // the menu bar's alone; the arrow keys then walk the bar from File to Help.
    m_menuTitles.clear();
    if (!openMenuByAccessKey('e'))
        return false;
    // From Edit one step left is File, the first title the loop expects.
    key("Left");
    const QRect main = geometry(mainWindow());
    QList<QPoint> titles;
    for (int title = 0; title < MenuTitleCount; ++title) {
        if (title > 0)
            key("Right");
        QRect popup;
        const bool opened = waitFor(
            [&] {
                const QList<QRect> menus = openMenus();
                popup = menus.value(0);
                // While the bar is walked, the old popup may still be up or overlap with the new
                // one. Exactly one popup, further right than the last title point, shows that the
                // next menu has really taken its place.
                return menus.size() == 1 && (titles.isEmpty() || popup.left() > titles.last().x());
            },
            5000);
        if (!opened) {
            qWarning("menu %d did not open under its own title", title);
            break;
        }
        // The click point is 8 pixels into the title and halfway between the client area's top and
        // the popup's. With tops at 100 and 122 and the popup's left at 40, that is (48, 111).
        titles.append(QPoint(popup.left() + 8, (main.top() + popup.top()) / 2));
    }
    // The first Escape closes the popup, the second takes the keyboard focus off the menu bar.
    // Both are sent after a failed walk too, so that a new try can begin cleanly.
    key("Escape");
    key("Escape");
    if (!waitFor([this] { return !popupMenuOpen(); }, 5000) || titles.size() != MenuTitleCount)
        return false;
    // Stored only when complete, so the list is either empty or has all titles. The points are
    // screen positions learnt once per run and hold as long as the main window stays where it was.
    m_menuTitles = titles;
    return true;
}

bool ProgramRun::openMenuByMouse(MenuTitle menu) {
    // Once more where a busy machine let a menu open too late: each try ends with none open.
    if (m_menuTitles.size() != MenuTitleCount && !learnMenuTitles() && !learnMenuTitles())
        return false;
    if (menu < 0 || menu >= m_menuTitles.size())
        return false;
    click(m_menuTitles[menu]);
    return waitFor([this] { return popupMenuOpen(); }, 5000);
}

bool ProgramRun::clickFirstMenuItem(MenuTitle menu) {
    if (!openMenuByMouse(menu))
        return false;
    // The first row lies just under the popup's top edge, a menu bar's height tall.
    const QRect popup = openMenus().value(0);
    // With the client top at 100 and the popup's at 122 the height is 22, and the click lands 12
    // pixels below the popup's top edge, at 134.
    const int rowHeight = popup.top() - geometry(mainWindow()).top();
    click(QPoint(popup.left() + 24, popup.top() + rowHeight / 2 + 1));
    return true;
}

bool ProgramRun::chooseMenuItemByMouse(MenuTitle menu, const QString& itemKeys) {
    if (!openMenuByMouse(menu))
        return false;
    for (const QString& k : itemKeys.split(' ', Qt::SkipEmptyParts))
        key(k);
    return true;
}

void ProgramRun::typeText(const QString& text) {
    xdotool({"type", "--delay", "15", text});
}

// Takes screen coordinates and hits whatever window is on top there, so the target must not be
// covered.
void ProgramRun::click(const QPoint& p) {
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

// Leaves the button held; a mouseUp() must follow, or later clicks start from a pressed button.
void ProgramRun::mouseDown(const QPoint& p) {
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "mousedown", "1"});
}

void ProgramRun::mouseUp() {
    xdotool({"mouseup", "1"});
}

void ProgramRun::clickCloseBox(WindowId window) {
    // openbox draws the close button at the right end of the title bar.
    const QRect client = geometry(window);
    // The property lists left, right, top and bottom in that order, so index 1 is the right border
    // and index 2 the title bar's height. If it is not set the list is empty and the defaults 1
    // and 20 apply.
    const QList<int> extents = numbersIn(
        m_x.tool("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"}).section('=', 1));
    const int right = extents.value(1, 1);
    const int top = extents.value(2, 20);
    // The button is taken as a square as high as the title bar. With the client's right at 649 and
    // top at 50, and extents 1 and 20, the click goes to (640, 39).
    click(QPoint(client.right() + right - top / 2, client.top() - top / 2 - 1));
}

// Heights are measured from the bottom edge, as the controls sit at a fixed distance from it
// whatever the window's height. At scale 1 there are 15 twips to a pixel, at scale 2 only 7.5, so
// 3000 twips become 200 or 400 pixels.
QPoint ProgramRun::mainWindowPoint(double twipsFromLeft, double twipsAboveBottom) const {
    const QRect client = geometry(mainWindow());
    const double pixelsPerTwip = m_scale / TwipsPerPixel;
    return QPoint(client.left() + qRound(twipsFromLeft * pixelsPerTwip),
                  client.top() + client.height() - qRound(twipsAboveBottom * pixelsPerTwip));
}

// The page scroll bar lies in the frame "Moving between pages": the frame's bottom is 50 twips
// above the window's, the frame 1095 high at left 3570; the bar at 120, 735 in it, 2790 x 255.
namespace {
constexpr double BarLeft = 3570 + 120;
constexpr double BarWidth = 2790;
// The bar's top is 735 twips below the frame's top, and half its height comes off as well: 1145 -
// 735 - 127.5 = 282.5 twips, about 19 pixels above the bottom at scale 1.
constexpr double BarMiddleAboveBottom = 50 + 1095 - 735 - 255 / 2.0;
constexpr double ArrowInset = 120; // the middle of an arrow button, from the bar's end
} // namespace

QPoint ProgramRun::scrollBarRightArrow() const {
    return mainWindowPoint(BarLeft + BarWidth - ArrowInset, BarMiddleAboveBottom);
}

QPoint ProgramRun::scrollBarLeftArrow() const {
    return mainWindowPoint(BarLeft + ArrowInset, BarMiddleAboveBottom);
}

// Three quarters along the bar; this presses the trough only while the slider is elsewhere.
QPoint ProgramRun::scrollBarTroughRight() const {
    return mainWindowPoint(BarLeft + BarWidth * 0.75, BarMiddleAboveBottom);
}

QPoint ProgramRun::findBoxPoint() const {
    // In the frame "Text to look for" (left 0), at 105, 300 and 1695 x 315 twips.
    return mainWindowPoint(105 + 1695 / 2.0, 50 + 1095 - 300 - 315 / 2.0);
}

QPoint ProgramRun::queryButtonPoint() const {
    // In the frame "Query" (left 6720), at 105, 300 and 900 x 330 twips.
    return mainWindowPoint(6720 + 105 + 900 / 2.0, 50 + 1095 - 300 - 330 / 2.0);
}

QPoint ProgramRun::noteBoxPoint() const {
    // The note box ends 75 twips above the page area's bottom, which lies 100 twips above the
    // bottom frames (1095 high, 50 above the window's bottom); it is NoteHeight (500) high.
    return mainWindowPoint(1500, 50 + 1095 + 100 + 75 + 250);
}

void ProgramRun::typeIntoNote(const QString& text) {
    click(noteBoxPoint());
    // The click puts the cursor wherever it lands in the text; going to the end makes the new text
    // an addition to the note.
    key("ctrl+End");
    typeText(text);
}

// --- what the reader keeps ---

QString ProgramRun::clipboard() const {
    // An X selection is handed over by the client that owns it, so text the program copied can be
    // read only while something still serves it, normally the running program.
    return m_x.tool("xclip", {"-o", "-selection", "clipboard"});
}

// Reads the book file directly, past the program, to show what was really saved. Values come back
// as text, so a page 12 is "12". An invalid QVariant stands for an unknown field, a missing row, a
// NULL or a book that could not be read, while an empty text is a valid value.
QVariant ProgramRun::bookField(qint64 sectionId, const QString& field) const {
    static const QStringList fields = {"ID", "body", "note", "page", "roman"};
    // A column name cannot be bound as a parameter and is pasted into the SQL below, so only names
    // from this fixed list may pass.
    if (!fields.contains(field))
        return QVariant();
    sqlite3* db = nullptr;
    QVariant value;
    if (sqlite3_open_v2(bookPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        // The program may hold a lock while it saves; waiting up to five seconds keeps that from
        // looking like a missing value.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = "SELECT " + field.toLatin1() + " FROM tblMain WHERE ID = ?";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(statement, 1, sectionId);
            if (sqlite3_step(statement) == SQLITE_ROW &&
                sqlite3_column_type(statement, 0) != SQLITE_NULL)
                value = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so it is closed on every path; closing
    // null does nothing.
    sqlite3_close(db);
    return value;
}

QString ProgramRun::setting(const QString& key) const {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value("Settings/" + key).toString();
}

} // namespace desktop

namespace desktop {

// The book is written before the start, so startProcess() finds it and adds no sample. A failure
// is recorded here, but the calling case goes on unless it returns on false.
bool DesktopTest::startOn(const QList<SectionRow>& sections) {
    program().writeBook(sections);
    if (program().start())
        return true;
    QTest::qFail(qPrintable(program().error()), __FILE__, __LINE__);
    return false;
}

void DesktopTest::initTestCase() {
    const QStringList missing = missingTools();
    // A skip in initTestCase() makes Qt Test skip all cases, so a machine without the tools
    // reports skips and not failures.
    if (!missing.isEmpty())
        QSKIP(qPrintable("the desktop tools are missing: " + missing.join(", ")));
    QVERIFY2(m_x.start(), qPrintable(m_x.error()));
}

void DesktopTest::cleanupTestCase() {
    // The program is ended while its display still exists, before the server goes.
    m_run.reset();
    m_x.stop();
}

void DesktopTest::init() {
    if (!m_x.isRunning()) {
        // Clears away the window manager left over from the dead server before a new pair is
        // started.
        m_x.stop();
        QVERIFY2(m_x.start(), qPrintable(m_x.error()));
    }
    // The program built in this tree, unless ORRINDEL_DESKTOP_PROGRAM names another build.
    QString path = qEnvironmentVariable("ORRINDEL_DESKTOP_PROGRAM");
    if (path.isEmpty())
        path = QStringLiteral(ORRINDEL_PROGRAM);
    m_run = std::make_unique<ProgramRun>(m_x, path);
    // The last step before the case itself: the run exists but its process has not started, so
    // settings and environment can still be changed here.
    prepare(*m_run);
}

void DesktopTest::cleanup() {
    // The report needs the live program and its windows, so it has to come before the reset at the
    // end.
    if (m_run && QTest::currentTestFailed()) {
        qInfo().noquote() << "windows:" << m_run->describeWindows()
                          << "\nprogram output:" << m_run->output();
        // Where ImageMagick is at hand, the screen as the case left it, for the report.
        if (!QStandardPaths::findExecutable("import").isEmpty()) {
            QString name =
                QStringLiteral("%1-%2-%3.png")
                    .arg(QCoreApplication::applicationName(), QTest::currentTestFunction(),
                         QTest::currentDataTag() ? QTest::currentDataTag() : "");
            // Data tags may hold spaces or slashes that do not suit a file name; each run of such
            // characters becomes one underscore, so "a b/c" turns into "a_b_c".
            name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
            m_x.tool("import", {"-window", "root", name});
            qInfo().noquote() << "screen:" << QDir::current().absoluteFilePath(name);
        }
    }
    m_run.reset();
}

} // namespace desktop
