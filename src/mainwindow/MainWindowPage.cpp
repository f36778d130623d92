// The page on screen and moving through it: the session composes the page and its caption and
// runs the reposition step, the window shows what it is told; the find controls, the page
// scroll bar with its floating indicator, and the section list.
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageScrollBar.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A leading blank, as numbers are written into texts.
QString numberText(int value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}
} // namespace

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
    connect(&m_session, &ReadingSession::findTextChanged, m_findText, [this](const QString& text) {
        if (m_findText->text() != text)
            m_findText->setText(text);
    });
}

void MainWindow::find(FindStep step) {
    m_session.find(step, m_wholeWord->isChecked() ? FindMatch::WholeWord : FindMatch::AnyPart,
                   m_page->selStart());
}

// Enter in the find box is "&Next"; every key leaves the page without a selection.
void MainWindow::findKeyPressed(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        find(FindStep::Next);
    m_page->setSelLength(0);
}

void MainWindow::scrollBarChanged() {
    m_pageIndicator->hide();
    // A refusal's message box opened while the mouse button is held on the bar would let the
    // bar repeat the click behind it, box after box: the repeat ends here, and the change is
    // told on the button's release, once.
    if (m_session.refusesScrollBar() && QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_scrollBar->stopRepeat();
        m_scrollChangeOwed = true;
        return;
    }
    m_session.goToScrollBarPage(m_scrollBar->value());
}

// While the thumb is dragged: "Page  <n>" on a button that follows the thumb, its bottom edge
// 20 twips below the top of the scroll bar.
void MainWindow::showPageIndicator() {
    if (m_pageIndicator->isHidden())
        m_pageIndicator->show();
    m_pageIndicator->raise();
    const int value = m_scrollBar->sliderPosition();
    const int maximum = m_scrollBar->maximum();
    const double width = Twips::fromPixelsX(m_pageIndicator->width());
    const double height = Twips::fromPixelsY(m_pageIndicator->height());
    const double left =
        width * (maximum != 0 ? 1.15 * value / maximum : 0) + Twips::fromPixelsX(m_moveFrame->x());
    const double top =
        Twips::fromPixelsY(m_moveFrame->y()) + Twips::fromPixelsY(m_scrollBar->y()) - height + 20;
    placeTwips(m_pageIndicator, left, top, width, height);
    m_pageIndicator->setText(tr("Page %1").arg(numberText(value)));
}

void MainWindow::goToChosenWriting() {
    m_session.goToWriting(m_sections->currentText());
}
