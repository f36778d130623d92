#pragma once
// The program's composition root: it owns the reader's preferences and bookmarks, the reading
// session, the printer and the features, and builds the main window on them. The window keeps
// the menus, the page and the wiring; what it reads and changes lives here, so it outlives the
// window and its dialogs.
#include "output/Printing.h"
#include "reading/ReadingSession.h"
#include "settings/Bookmarks.h"
#include "settings/Preferences.h"

#include <memory>

class AboutFeature;
class BookmarksFeature;
class FeastFeature;
class MainWindow;
class OptionsFeature;
class OutputFeature;
class SearchFeature;
class Ui;

class ProgramParts {
public:
    // The preferences and bookmarks as loaded from the settings store; messages and dialogs go
    // through the given Ui, which outlives the parts.
    ProgramParts(Ui& ui, Preferences preferences, Bookmarks bookmarks);
    ~ProgramParts();
    ProgramParts(const ProgramParts&) = delete;
    ProgramParts& operator=(const ProgramParts&) = delete;

    MainWindow& window() { return *m_window; }
    ReadingSession& session() { return m_session; }
    ReaderPreferences& preferences() { return m_preferences; }
    Bookmarks& bookmarks() { return m_bookmarks; }
    PagePrinter& printer() { return m_printer; }
    BookmarksFeature& bookmarksFeature() { return *m_bookmarksFeature; }
    FeastFeature& feast() { return *m_feast; }

private:
    Ui& m_ui;
    ReaderPreferences m_preferences;
    Bookmarks m_bookmarks;
    ReadingSession m_session; // after the preferences, which it reads
    PagePrinter m_printer;
    std::unique_ptr<MainWindow> m_window;
    // Made by the window as it is built, with it as their dialogs' parent and their QObject
    // parent; declared after the window, so they are deleted (and leave its children) first.
    std::unique_ptr<SearchFeature> m_search;
    std::unique_ptr<AboutFeature> m_about;
    std::unique_ptr<OptionsFeature> m_options;
    std::unique_ptr<OutputFeature> m_output;
    std::unique_ptr<BookmarksFeature> m_bookmarksFeature;
    std::unique_ptr<FeastFeature> m_feast;
};
