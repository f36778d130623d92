// Moving by printed page with the scroll bar, and the floating page indicator while its thumb
// is dragged.
#include "reader/frmMain.h"

#include "platform/Twips.h"

#include <QGuiApplication>

namespace {
// A leading blank, as numbers are written into texts.
QString numberText(int value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}
} // namespace

void frmMain::hsbMain_Change() {
    cmdLocate->hide();
    // A refusal's message box opened while the mouse button is held on the bar would let the
    // bar repeat the click behind it, box after box: the repeat ends here, and the change is
    // told on the button's release, once.
    if (m_session.refusesScrollBar() && QGuiApplication::mouseButtons() != Qt::NoButton) {
        hsbMain->stopRepeat();
        m_scrollChangeOwed = true;
        return;
    }
    m_session.goToScrollBarPage(hsbMain->value());
}

void frmMain::hsbMain_Scroll() {
    if (cmdLocate->isHidden())
        cmdLocate->show();
    cmdLocate->raise();
    const int value = hsbMain->sliderPosition();
    const int maximum = hsbMain->maximum();
    const double width = Twips::fromPixelsX(cmdLocate->width());
    const double height = Twips::fromPixelsY(cmdLocate->height());
    const double left =
        width * (maximum != 0 ? 1.15 * value / maximum : 0) + Twips::fromPixelsX(famMove->x());
    const double top =
        Twips::fromPixelsY(famMove->y()) + Twips::fromPixelsY(hsbMain->y()) - height + 20;
    placeTwips(cmdLocate, left, top, width, height);
    cmdLocate->setText(QStringLiteral("Page ") + numberText(value));
}
