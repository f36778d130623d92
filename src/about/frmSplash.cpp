/*
 * Builds a frameless window that stays on top, with a painted banner and a title over a button
 * face. The constructor records the window in a guarded pointer, through which HideSplashWindow
 * reaches it without being handed it.
 */
#include "about/frmSplash.h"

#include "app/CenterForm.h"
#include "app/Globals.h"
#include "platform/InterfaceFont.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<frmSplash> theSplash;

// The banner: 289 x 30 pixels, drawn at the picture box's top left corner.
QPixmap bannerPicture() {
    QPixmap banner(289, 30);
    QPainter painter(&banner);
    QLinearGradient gradient(0, 0, 289, 0);
    gradient.setColorAt(0, QColor(0, 0, 160));
    gradient.setColorAt(1, QColor(120, 160, 255));
    // A new pixmap's contents are undefined, so the gradient has to cover the whole of it.
    painter.fillRect(banner.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font("Times New Roman", 12, QFont::Bold);
    // The pixel size replaces the 12 points above, so the text keeps its proportion to the
    // 30-pixel banner at any screen resolution.
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(banner.rect().adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("A study tool for reading one book"));
    return banner;
}
} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setFixedSize(Twips::sizeToPixels(4635, 1815));

    Command1 = new QPushButton("Command1", this);
    Command1->setObjectName("Command1");
    placeTwips(Command1, 0, 0, 4635, 1800);

    // A sibling of Command1, created after it and so stacked above it.
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet("background: white;");
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(bannerPicture());
    placeTwips(Picture1, 105, 105, 4425, 1590);

    lblTitle = new QLabel("Label1", Picture1);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setStyleSheet("color: rgb(255, 128, 128); background: transparent;");
    lblTitle->setFont(interfaceFont(18));
    // Relative to Picture1: at 96 dpi 525 twips are 35 pixels, just below the 30-pixel banner.
    placeTwips(lblTitle, 105, 525, 4215, 960);

    CenterForm(this);
    lblTitle->setText(ProgramTitle);
    theSplash = this;
}

void HideSplashWindow() {
    // Null before a splash is built and after it is destroyed; hiding does not delete it.
    if (theSplash)
        theSplash->hide();
}
