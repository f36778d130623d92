#pragma once
// The program's windows as the benchmark drives them: the one place of the benchmark that
// knows them.
#include <QString>
#include <memory>

class BookDatabase;

class ProgramWindows {
public:
    // Starts the program on `book`, in this process (messages are answered and printed).
    // Throws std::runtime_error when it does not start.
    explicit ProgramWindows(const QString& book);
    ~ProgramWindows();

    // The program's open book.
    BookDatabase& database();

    // Goes to the first section, its page drawn.
    void goToFirstSection();
    // Opens the headers index, returns once its rows have been painted, and closes it again.
    void openHeadersUntilPainted();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
