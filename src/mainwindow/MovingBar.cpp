#include "mainwindow/MovingBar.h"

#include "mainwindow/ControlNames.h"
#include "mainwindow/DataControl.h"
#include "mainwindow/PageScrollBar.h"
#include "platform/Twips.h"
#include "reading/ReadingSession.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

namespace {
// A leading blank, as numbers are written into texts.
QString numberText(int value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}
} // namespace

MovingBar::MovingBar(ReadingSession& session, QWidget* client)
    : BottomFrame(tr("Moving between pages"), "famMove", 3045, client), m_session(session) {
    m_dataControl = named(new DataControl(session.book(), this), "datMain");
    m_dataControl->setCaption(tr("Click to move around"));
    m_dataControl->setAccessibleName(tr("Sections"));
    m_dataControl->setAccessibleDescription(
        tr("Left or Up: the previous section; Right or Down: the next; Home: the first; End: the "
           "last"));
    connect(m_dataControl, &DataControl::moveFailed, this, &MovingBar::moveFailed);

    m_scrollBar = named(new PageScrollBar(Qt::Horizontal, this), "hsbMain");
    m_scrollBar->setAccessibleName(tr("Page"));
    m_scrollBar->setAccessibleDescription(tr("Chooses the printed page to show"));
    m_scrollBar->setMinimum(1);
    m_scrollBar->setMaximum(269);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(3);
    m_scrollBar->setTracking(false);
    // A tab stop, so the page can be chosen with the keys too.
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &MovingBar::scrollBarChanged);
    connect(m_scrollBar, &QScrollBar::sliderMoved, this, &MovingBar::showPageIndicator);
    connect(m_scrollBar, &PageScrollBar::mouseReleased, this, [this] {
        if (!m_scrollChangeOwed)
            return;
        m_scrollChangeOwed = false;
        // After the bar has taken its release.
        QTimer::singleShot(0, this, [this] { m_session.goToScrollBarPage(m_scrollBar->value()); });
    });

    m_pageIndicator = named(new QPushButton(tr("LOCATE"), client), "cmdLocate");
    m_pageIndicator->setFocusPolicy(Qt::NoFocus);
    m_pageIndicator->hide();
    // A thumb released where it started commits no change; the indicator goes all the same.
    connect(m_scrollBar, &QScrollBar::sliderReleased, m_pageIndicator, &QWidget::hide);

    addControl(m_dataControl, 2925, 300);
    addControl(m_scrollBar, 2790, 255);
    addControl(m_pageIndicator, 1380, 330);
}

QWidget* MovingBar::pageIndicator() const {
    return m_pageIndicator;
}

void MovingBar::scrollBarChanged() {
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
void MovingBar::showPageIndicator() {
    if (m_pageIndicator->isHidden())
        m_pageIndicator->show();
    m_pageIndicator->raise();
    const int value = m_scrollBar->sliderPosition();
    const int maximum = m_scrollBar->maximum();
    const double width = Twips::fromPixelsX(m_pageIndicator->width());
    const double height = Twips::fromPixelsY(m_pageIndicator->height());
    const double left =
        width * (maximum != 0 ? 1.15 * value / maximum : 0) + Twips::fromPixelsX(x());
    const double top = Twips::fromPixelsY(y()) + Twips::fromPixelsY(m_scrollBar->y()) - height + 20;
    placeTwips(m_pageIndicator, left, top, width, height);
    m_pageIndicator->setText(tr("Page %1").arg(numberText(value)));
}

// The data control, and the scroll bar 135 twips below it and 60 in.
void MovingBar::arrange(const Grown& grown) {
    QVBoxLayout* column = newColumn(grown, 60, 300, 135);
    add(column, m_dataControl);
    QHBoxLayout* bar = newRow(grown, 0, 60);
    add(bar, m_scrollBar);
    add(column, bar);
    endBox(column);
}
