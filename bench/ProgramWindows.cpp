/*
 * Starts the program inside the benchmark's own process and times what it does, from an action to
 * the page or message it leads to. A quiet Ui counts messages and an event filter on the
 * application counts paints; both counters only grow, so a measure notes their values and turns
 * the event loop until one has moved on. The program must have painted and, for warm measures,
 * finished its background read before timing starts, which is what the wait methods are for.
 */
#include "ProgramWindows.h"

#include "app/ProgramParts.h"
#include "app/StartProgram.h"
#include "book/BookDatabase.h"
#include "book/BookScan.h"
#include "book/Recordset.h"
#include "mainwindow/MainWindow.h"
#include "platform/Ui.h"
#include "reading/ReadingSession.h"
#include "search/HeadersWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {
// Answers every message (and says what it was), cancels every dialog.
class QuietUi : public Ui {
public:
    int messages = 0;

    MsgAnswer message(const QString& text, MsgIcon, MsgButtons buttons) override {
        // Counted even when not printed, as timed() ends on this count.
        ++messages;
        if (!expected)
            std::fprintf(stderr, "  (message: %s)\n",
                         qPrintable(QString(text).replace("\r\n", " ")));
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    std::optional<QString> saveAs(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<int> choosePrinter(QPrinter&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    void beep() override {}

    bool expected = false; // a message is an outcome being timed: not printed
};

// Counts the paints of the main window and of its children.
class PaintCounter : public QObject {
public:
    int mainWindowPaints = 0;

protected:
    // Installed on the application, this sees the events of its widgets before they do. window()
    // leads from a child to its top-level widget, so one pass over the main window can add several
    // to the count, while a separate dialog adds none. Returning false lets the paint go ahead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && qobject_cast<MainWindow*>(widget->window()))
                ++mainWindowPaints;
        return false;
    }
};

// Notes a paint of whatever it is installed on; it doesn't check the object, so it belongs on a
// single widget.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};
} // namespace

// Members are destroyed in reverse order, so the program goes before the Ui and the filter that it
// runs with.
struct ProgramWindows::Impl {
    QuietUi quiet;
    PaintCounter paints;
    std::unique_ptr<ProgramParts> program;
};

ProgramWindows::ProgramWindows(const QString& book) : d(std::make_unique<Impl>()) {
    // Installed before the start, so that a paint during StartProgram counts too;
    // waitForFirstPaint() could otherwise wait for one already past.
    qApp->installEventFilter(&d->paints);
    d->program = StartProgram(d->quiet, book);
    if (!d->program)
        throw std::runtime_error("the program did not start on " + book.toStdString());
}

ProgramWindows::~ProgramWindows() {
    // The program goes first, and the events it leaves are handled while the Ui and the filter
    // still exist.
    d->program.reset();
    QApplication::processEvents();
    qApp->removeEventFilter(&d->paints);
}

BookDatabase& ProgramWindows::database() {
    return *d->program->window().database();
}

ReadingSession& ProgramWindows::session() {
    return d->program->session();
}

void ProgramWindows::waitForFirstPaint() {
    while (d->paints.mainWindowPaints == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(); // the rest of the same pass
}

void ProgramWindows::idle(int ms) {
    QElapsedTimer timer;
    timer.start();
    // Each pass may take only the time left: 400 ms into an idle of 1000, at most about 600. A
    // pass ends early when no events are pending, hence the loop.
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, int(ms - timer.elapsed()));
}

void ProgramWindows::waitForBackgroundRead() {
    const BookScan& scan = database().scan();
    // Turns until the scan has both begun and ended; for a book whose scan never starts it would
    // not return.
    while (!scan.started() || !scan.finished())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

ProgramWindows::Outcome ProgramWindows::timed(const std::function<void()>& action) {
    // Noted before the action, so a message shown inside action() itself ends the wait at once.
    const int messages = d->quiet.messages;
    bool pageChanged = false;
    int paintsAfterChange = 0;
    const QMetaObject::Connection change =
        QObject::connect(&session(), &ReadingSession::pageChanged, [&] {
            pageChanged = true;
            // Only a paint after the change counts: with 7 paints at the signal, the wait ends at
            // 8 or more. A further page change before that moves the mark. An action that neither
            // changes the page nor shows a message keeps timed() waiting for good.
            paintsAfterChange = d->paints.mainWindowPaints;
        });
    d->quiet.expected = true;
    QElapsedTimer timer;
    timer.start();
    action();
    while (d->quiet.messages == messages &&
           !(pageChanged && d->paints.mainWindowPaints > paintsAfterChange))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    Outcome outcome;
    // Read before anything else, so that collecting the outcome is not timed.
    outcome.ms = double(timer.nsecsElapsed()) / 1e6;
    d->quiet.expected = false;
    QObject::disconnect(change);
    outcome.message = d->quiet.messages != messages;
    if (d->program->window().book().hasCurrent())
        outcome.id = d->program->window().book().field("ID").toLongLong();
    return outcome;
}

ProgramWindows::Outcome ProgramWindows::lookUp(const std::function<void()>& action) {
    Recordset& book = d->program->window().book();
    qint64 foundNs = -1;
    QElapsedTimer timer;
    // The record set leaves the current record once it has found the next one.
    const QMetaObject::Connection leave = QObject::connect(&book, &Recordset::aboutToLeave, [&] {
        // Only the first departure counts, should the action move more than once.
        if (foundNs < 0)
            foundNs = timer.nsecsElapsed();
    });
    timer.start();
    action();
    // Disconnected before events run, since the lambda writes to locals of this call and later
    // moves are of no interest.
    QObject::disconnect(leave);
    QApplication::processEvents();
    Outcome outcome;
    // Without a departure foundNs is still -1, and the time runs up to here, the events just
    // handled included.
    outcome.ms = double(foundNs < 0 ? timer.nsecsElapsed() : foundNs) / 1e6;
    if (book.hasCurrent())
        outcome.id = book.field("ID").toLongLong();
    return outcome;
}

ProgramWindows::Outcome ProgramWindows::findByKey(const QString& text) {
    auto* box = d->program->window().findChild<QLineEdit*>("txtFind");
    if (!box)
        throw std::runtime_error("no find box");
    box->setFocus();
    session().setFindText(text);
    // Handles what the focus and the new text set off, to keep it out of the timing.
    QApplication::processEvents();
    // Posting returns at once, so the key is handled in timed()'s event loop, like one from the
    // keyboard. Qt takes ownership of a posted event and deletes it, so it has to come from the
    // heap.
    return timed([box] {
        QCoreApplication::postEvent(
            box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    });
}

void ProgramWindows::exitByKey() {
    QAction* exit = nullptr;
    for (QAction* action : d->program->window().findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+X")))
            exit = action;
    if (!exit)
        throw std::runtime_error("no action has Ctrl+X");
    bool closed = false;
    // Connected before the trigger, as the window may close while trigger() is still running.
    QObject::connect(&d->program->window(), &MainWindow::closed, [&closed] { closed = true; });
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The monotonic clock is shared by all processes, so the parent can subtract this stamp from
    // its own reading at the child's end. 5 s and 20 ns print as 5000000020.
    std::printf("exit-key %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // Standard output into a pipe is buffered in blocks; the flush sends the line before the exit
    // begins.
    std::fflush(stdout);
    exit->trigger();
    while (!closed)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void ProgramWindows::goToFirstSection() {
    d->program->window().book().moveFirst();
    QApplication::processEvents(); // the page is drawn
}

void ProgramWindows::openHeadersUntilPainted() {
    // View > "&Headers Index...", as the reader opens it.
    d->program->window().findChild<QAction*>("mnuView(1)")->trigger();
    HeadersWindow* headers = nullptr;
    // The window is looked for only after the trigger, and hidden ones are passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<HeadersWindow*>(window); found && found->isVisible())
            headers = found;
    auto* list = headers ? headers->findChild<QListWidget*>("lstAll") : nullptr;
    if (!list)
        throw std::runtime_error("the headers index did not open");
    PaintSeen paint;
    // An item view paints its rows on its viewport, so the filter goes there and not on the list.
    list->viewport()->installEventFilter(&paint);
    while (!paint.seen)
        QApplication::processEvents();
    // `paint` lives on this stack frame, so the filter comes off before it ends.
    list->viewport()->removeEventFilter(&paint);
    headers->close();
}
