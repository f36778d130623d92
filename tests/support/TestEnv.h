#pragma once
// The environment of one test program: a temporary home (so settings, data folders and the
// book candidates are the test's own), the offscreen platform and a scripted Ui.
#include "BookBuilder.h"
#include "ScriptedUi.h"
#include "StartedProgram.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QTimer;
class QWidget;
class ReadingSession;
struct Preferences;

// The first candidate of the book search order under the temporary home.
QString firstCandidateBookPath();

// The note field of the section with this ID in the book at the first candidate, as stored
// (a null QVariant for Null or no such section).
QVariant storedNote(qint64 id);

// Writes a book at the first candidate and starts the program on it (settings as they are in
// the temporary store). The main window is shown, active, and its first page drawn; what it
// reads of the whole book in the background (the section list among it) has come in.
StartedProgram startProgramOn(const QList<SectionRow>& sections);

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

// The base of a test program whose every case starts from no stored settings and a scripted
// Ui that has shown nothing. A program that needs more before each case defines its own init()
// and calls this one first.
class FreshStartTest : public QObject {
    Q_OBJECT
protected slots:
    void init();
};

// Drives a modal window from inside: `action` runs on the first modal window that opens
// while the watch lives (the window's dialog is passed). The case fails when none opens within
// five seconds, or before the watch goes out of scope.
class ModalWatch {
public:
    // `required`: the case fails when no modal window opens (otherwise one may open or not,
    // for a case that shows that one does not).
    explicit ModalWatch(std::function<void(QWidget*)> action, bool required = true);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void poll();

    std::function<void(QWidget*)> m_action;
    std::unique_ptr<QTimer> m_timer;
    QDeadlineTimer m_deadline;
    bool m_required;
    bool m_done = false;
};

// Keep the watch for as long as the modal window may take to come:
//     const ModalWatch dialog = whenModal([&](QWidget* modal) { ... });
[[nodiscard]] ModalWatch whenModal(std::function<void(QWidget*)> action);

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
