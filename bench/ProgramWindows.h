#pragma once
// The program's windows as the benchmark drives them: the one place of the benchmark that
// knows them.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class BookDatabase;
class ReadingSession;

class ProgramWindows {
public:
    // Starts the program on `book`, in this process (messages are answered and printed).
    // Throws std::runtime_error when it does not start.
    explicit ProgramWindows(const QString& book);
    ~ProgramWindows();

    // The program's open book and its session.
    BookDatabase& database();
    ReadingSession& session();

    // Returns once the main window has been painted (its children in the same pass).
    void waitForFirstPaint();
    // Runs the program's event loop for this long, as while the reader reads or types.
    void idle(int ms);
    // Runs the event loop until what the program reads in the background has come in.
    void waitForBackgroundRead();

    // What a find or another action ended in: the milliseconds from its start to the page
    // drawn, or to the message that it shows; the section current then.
    struct Outcome {
        double ms = 0;
        bool message = false;
        qint64 id = -1;
    };
    // Types `text` into the find box (untimed) and presses Return (timed), as the reader does.
    Outcome findByKey(const QString& text);
    // Runs `action` (timed) and the event loop until the page has been drawn or a message shown.
    Outcome timed(const std::function<void()>& action);
    // Runs `action` and times it until the record set has found the record it moves to (its
    // page then drawn, untimed): the look-up alone, without the page's text.
    Outcome lookUp(const std::function<void()>& action);

    // File > Exit (Ctrl+X): prints "exit-key <nanoseconds of CLOCK_MONOTONIC>", triggers the
    // action and returns once the main window has closed.
    void exitByKey();

    // Goes to the first section, its page drawn.
    void goToFirstSection();
    // Opens the headers index, returns once its rows have been painted, and closes it again.
    void openHeadersUntilPainted();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
