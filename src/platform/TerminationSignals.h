#pragma once
// SIGTERM, SIGHUP and SIGINT brought into the event loop. The signal handler only writes the
// signal's number to a pipe; `received` is emitted from the event loop, where the pipe is read,
// so the program can end as it always does. One instance at a time; it restores the signals'
// default actions when destroyed. (Where there are no such signals, it does nothing.)
#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};
