/*
 * Passes termination signals through a pipe to the Qt event loop, which a signal handler may not
 * call into. The constructor sets up the pipe and its notifier before it installs the handlers;
 * onSignal then writes one byte, the notifier wakes readPipe, and that emits received.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
const int handledSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, for the handler; a signal handler can reach nothing else.
volatile sig_atomic_t pipeWriter = -1;

void onSignal(int signalNumber) {
    // write may change errno, and the interrupted code may be about to read it.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (pipeWriter >= 0 && write(pipeWriter, &byte, 1) < 0) {
        // A full pipe already holds a signal for the event loop.
    }
    errno = savedErrno;
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
        return; // the signals keep their default actions
    }
    pipeWriter = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : handledSignals)
        sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (m_pipe[1] < 0)
        return;
    // Default actions come back before the pipe closes, so that no later signal has onSignal write
    // to a closed descriptor.
    for (const int s : handledSignals)
        std::signal(s, SIG_DFL);
    pipeWriter = -1;
    close(m_pipe[0]);
    close(m_pipe[1]);
}

void TerminationSignals::readPipe() {
    unsigned char byte = 0;
    // The pipe is non-blocking, so the loop ends once it is empty instead of stalling the event
    // loop.
    while (read(m_pipe[0], &byte, 1) == 1)
        emit received(byte);
}

#else

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::readPipe() {}

#endif
