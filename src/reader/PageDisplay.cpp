// The page on screen: the session composes the page and its caption and runs the reposition
// step; the window shows what it is told.
#include "reader/frmMain.h"

void frmMain::showPage() {
    connect(&m_session, &ReadingSession::pageChanged, txtMain, &TextBox::setText);
    connect(&m_session, &ReadingSession::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_session, &ReadingSession::pageFocusRequested, txtMain,
            [this] { txtMain->setFocus(); });
    connect(&m_session, &ReadingSession::selectionRequested, txtMain,
            [this](int start, int length) {
                txtMain->setFocus();
                txtMain->select(start, length);
                txtMain->setFocus();
            });
    connect(&m_session, &ReadingSession::findTextChanged, txtFind, [this](const QString& text) {
        if (txtFind->text() != text)
            txtFind->setText(text);
    });
}
