#pragma once
// A program started for a test: the parts the program's root owns (session, preferences,
// bookmarks, features) and their main window. It is used as a pointer to the window
// (main->, main.get(), *main); what the root owns is reached through parts().
#include "app/ProgramParts.h"
#include "mainwindow/MainWindow.h"

#include <cstddef>
#include <memory>

class StartedProgram {
public:
    StartedProgram() = default;
    StartedProgram(std::nullptr_t) {}
    StartedProgram(std::unique_ptr<ProgramParts> parts) : m_parts(std::move(parts)) {}

    ProgramParts& parts() const { return *m_parts; }
    MainWindow* get() const { return m_parts ? &m_parts->window() : nullptr; }
    MainWindow* operator->() const { return get(); }
    MainWindow& operator*() const { return *get(); }
    explicit operator bool() const { return m_parts != nullptr; }
    // Closes nothing: deletes the window and the parts, as the end of the program does.
    void reset() { m_parts.reset(); }

private:
    std::unique_ptr<ProgramParts> m_parts;
};
