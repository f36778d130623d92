/*
 * Times start-up by an event filter on the window. The first paint queues a report for the event
 * loop's next turn; the program then quits or, in the "ready" mode, posts itself a key press and
 * quits when that comes back through the same filter.
 */
#include "app/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
void printNow(const char* what) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds become nanoseconds in 64 bits: 12 s and 5 ns print as 12000000005.
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // Output to a pipe is buffered, so without the flush the line would wait there.
    std::fflush(stdout);
}

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, bool untilReady)
        : QObject(window), m_window(window), m_untilReady(untilReady) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Later paints pass by, so one report is queued however often the window repaints.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The window's children are painted in the same pass: report once it is over.
            QTimer::singleShot(0, this, [this] {
                printNow("first-paint");
                if (!m_untilReady) {
                    QCoreApplication::exit(0);
                    return;
                }
                // Behind whatever the program has queued by now.
                m_keyPosted = true;
                // A posted event waits its turn in the queue, where a sent one would be handled at
                // once and measure nothing.
                QCoreApplication::postEvent(
                    m_window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
            });
        }
        if (m_keyPosted && watched == m_window && event->type() == QEvent::KeyPress) {
            m_keyPosted = false;
            printNow("ready");
            QCoreApplication::exit(0);
            // The key has served its purpose and does not reach the window.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    bool m_untilReady;
    bool m_seen = false;
    bool m_keyPosted = false;
};
} // namespace

void reportFirstPaintIfAsked(QWidget* window) {
    if (!window || !qEnvironmentVariableIsSet("ORRINDEL_REPORT_FIRST_PAINT"))
        return;
    const bool untilReady = qgetenv("ORRINDEL_REPORT_FIRST_PAINT") == "ready";
    // The window is the watcher's parent and deletes it.
    window->installEventFilter(new FirstPaintWatcher(window, untilReady));
}
