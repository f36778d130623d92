#pragma once
// The environment of one test program: a temporary home (so settings, data folders and the
// book candidates are the test's own), the offscreen platform and a scripted Ui.
#include "BookBuilder.h"
#include "ScriptedUi.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QWidget;
class MainWindow;
class ReadingSession;
struct Preferences;

// The first candidate of the book search order under the temporary home.
QString firstCandidateBookPath();

// The note field of the section with this ID in the book at the first candidate, as stored
// (a null QVariant for Null or no such section).
QVariant storedNote(qint64 id);

// Writes a book at the first candidate and starts the program on it (settings as they are in
// the temporary store). The main window is shown, active, and its first page drawn.
std::unique_ptr<MainWindow> startProgramOn(const QList<SectionRow>& sections);

// Writes a book at the first candidate and opens a reading session on it, without any window:
// the whole book, its first page composed. Messages go to the scripted Ui.
std::unique_ptr<ReadingSession> openSessionOn(const QList<SectionRow>& sections,
                                              const Preferences& preferences);

// Tells the program's windows that `window` became active, as the window system does when the
// activation settles on the main window after a menu has closed, before the window the menu
// opened is active itself. (The offscreen platform activates a shown window at once, so that
// order never arises there by itself.)
void settleActivationOn(QWidget* window);

// Removes every stored setting.
void clearSettings();

// Runs `action` as soon as a modal window is open (the window's dialog is passed), so a test
// can drive a modal window from inside; gives up after a few seconds.
void whenModal(std::function<void(QWidget*)> action);

// The controls that Tab visits from the one with the focus, by objectName (an unnamed child,
// such as a combo's own line edit, counts as its named parent).
QStringList tabChain(int count);

// Defines main(): sets a temporary HOME, the offscreen platform and test mode, installs a
// scripted Ui (the global `scriptedUi`), and runs the test object.
extern ScriptedUi* scriptedUi;
// The program's own Ui, with the real message boxes and common dialogs.
Ui& realUi();
int runOrrindelTest(int argc, char** argv, QObject* test);

#define ORRINDEL_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char** argv) {                                                              \
        TestObject test;                                                                           \
        return runOrrindelTest(argc, argv, &test);                                                 \
    }
