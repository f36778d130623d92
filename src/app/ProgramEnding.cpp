#include "app/ProgramEnding.h"

#include "mainwindow/MainWindow.h"
#include "platform/Ui.h"

#include <QGuiApplication>
#include <QSessionManager>

ProgramEnding::ProgramEnding(MainWindow& window, Ui& ui)
    : m_window(window), m_ui(ui), m_exitGuard([this] { saveBeforeExit(); }) {
    connect(&m_signals, &TerminationSignals::received, this, &ProgramEnding::endOnSignal);
    // The session may still go on (a logout can be cancelled), so this writes and does not end;
    // the session's quit that follows closes the window.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager&) {
            const UnattendedMessages unattended(m_ui);
            m_window.savePendingWork();
        },
        Qt::DirectConnection);
}

ProgramEnding::~ProgramEnding() = default;

void ProgramEnding::endOnSignal() {
    if (!m_unattended)
        m_unattended = std::make_unique<UnattendedMessages>(m_ui);
    m_window.close(); // File > Exit
}

void ProgramEnding::saveBeforeExit() {
    // The display may be gone: nothing may be shown, only written.
    const UnattendedMessages unattended(m_ui);
    m_window.savePendingWork();
}
