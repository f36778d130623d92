// The page on screen: the session composes the page and its caption and runs the reposition
// step, the window shows what it is told; the finds asked for by the find bar.
#include "mainwindow/FindBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/TextBox.h"

void MainWindow::connectSession() {
    connect(&m_session, &ReadingSession::pageChanged, m_page, &TextBox::setText);
    connect(&m_session, &ReadingSession::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_session, &ReadingSession::pageFocusRequested, m_page,
            [this] { m_page->setFocus(); });
    connect(&m_session, &ReadingSession::selectionRequested, m_page, [this](int start, int length) {
        m_page->setFocus();
        m_page->select(start, length);
        m_page->setFocus();
    });
    connect(&m_session, &ReadingSession::findTextChanged, m_findBar, &FindBar::setFindText);
}

void MainWindow::find(FindStep step, FindMatch match) {
    m_session.find(step, match, m_page->selStart());
}
