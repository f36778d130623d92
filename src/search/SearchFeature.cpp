/*
 * Creates the finding windows on demand and brings them to the front. The query, go-to-page and
 * Find All windows are reused while visible, whereas the headers index is replaced at each call.
 * The QPointers turn null when a window is destroyed.
 */
#include "search/SearchFeature.h"

#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"
#include "search/FindAllWindow.h"
#include "search/GotoDialog.h"
#include "search/HeadersWindow.h"
#include "search/QueryDialog.h"

SearchFeature::SearchFeature(ReadingSession& session, Ui& ui, QWidget* parent)
    : QObject(parent), m_session(session), m_ui(ui), m_parent(parent) {
    // A query may ask for the headers index of its result.
    connect(&m_session, &ReadingSession::headersRequested, this, &SearchFeature::showHeaders);
}

void SearchFeature::showQuery() {
    // A closed dialog can exist until the event loop deletes it, so visibility is checked as well
    // as the pointer.
    if (!m_query || !m_query->isVisible()) {
        m_query = new QueryDialog(m_session, m_ui, m_parent);
        connect(m_query, &QueryDialog::reopenRequested, this, [this] {
            // Closed and opened again, so that it comes back in front.
            m_query->close();
            m_query = nullptr;
            showQuery();
        });
    }
    bringToFront(m_query);
}

void SearchFeature::showHeaders() {
    if (m_headers)
        m_headers->close();
    m_headers = new HeadersWindow(m_session, m_ui, m_parent);
    {
        // The block limits the busy pointer to the filling of the list.
        BusyPointer busy(m_ui);
        m_headers->fillList();
    }
    bringToFront(m_headers);
}

void SearchFeature::showGoto() {
    if (!m_goto || !m_goto->isVisible())
        m_goto = new GotoDialog(m_session, m_ui, m_parent);
    bringToFront(m_goto);
}

void SearchFeature::showFindAll() {
    if (!m_findAll || !m_findAll->isVisible())
        m_findAll = new FindAllWindow(m_session, m_ui, m_parent);
    bringToFront(m_findAll);
    m_findAll->focusSearchText();
}
