/*
 * Builds the long-lived parts first, then the main window, which calls back to have its features
 * made on those parts.
 */
#include "app/ProgramParts.h"

#include "about/AboutFeature.h"
#include "bookmarks/BookmarksFeature.h"
#include "feast/FeastFeature.h"
#include "mainwindow/MainWindow.h"
#include "options/OptionsFeature.h"
#include "output/OutputFeature.h"
#include "search/SearchFeature.h"

// The session reads the member, since the parameter has been moved from by then.
ProgramParts::ProgramParts(Ui& ui, Preferences preferences, Bookmarks bookmarks)
    : m_ui(ui), m_preferences(std::move(preferences)), m_bookmarks(std::move(bookmarks)),
      m_session(m_ui, m_preferences.values()), m_printer(m_ui) {
    // Works on the window it is passed: m_window is still null while the window's constructor
    // runs.
    const auto makeFeatures = [this](MainWindow& window) {
        m_search = std::make_unique<SearchFeature>(m_session, m_ui, &window);
        m_about = std::make_unique<AboutFeature>(m_ui, &window);
        m_options = std::make_unique<OptionsFeature>(m_preferences, m_ui, &window);
        m_output = std::make_unique<OutputFeature>(window, m_preferences.values(), m_printer, m_ui,
                                                   &window);
        m_bookmarksFeature = std::make_unique<BookmarksFeature>(m_bookmarks, window, m_ui, &window);
        // The database is asked for at each call, not fixed here.
        m_feast = std::make_unique<FeastFeature>(
            m_preferences, [this] { return m_session.database(); }, m_printer, m_ui, &window);
        // These are references only; the features stay owned by the members.
        return WindowFeatures{*m_search,           *m_about, *m_options, *m_output,
                              *m_bookmarksFeature, *m_feast};
    };
    m_window =
        std::make_unique<MainWindow>(m_ui, m_preferences, m_bookmarks, m_session, makeFeatures);
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs to
// delete them.
ProgramParts::~ProgramParts() = default;
