#pragma once
// The ways the program is ended from outside end it as File > Exit does, with the note being
// edited and the settings written first: SIGTERM, SIGHUP and SIGINT close the main window; the
// session manager's request to commit writes what is pending (its quit then closes the window
// as every quit does); and an exit() while the program runs, as Qt's X11 plugin calls when the
// display goes away, writes what is pending before the process ends. Messages of those ends go
// to standard error, since no reader may be there to answer a box.
#include "platform/AbruptExit.h"
#include "platform/TerminationSignals.h"

#include <QObject>
#include <memory>

class MainWindow;
class Ui;
class UnattendedMessages;

class ProgramEnding : public QObject {
public:
    // The Ui is the window's: its messages go to standard error while the program ends so.
    ProgramEnding(MainWindow& window, Ui& ui);
    ~ProgramEnding() override;

private:
    void endOnSignal();
    void saveBeforeExit();

    MainWindow& m_window;
    Ui& m_ui;
    TerminationSignals m_signals;
    AbruptExitGuard m_exitGuard;
    std::unique_ptr<UnattendedMessages> m_unattended; // from the first signal on
};
