#include "about/SplashWindow.h"

#include "platform/CenterForm.h"
#include "platform/InterfaceFont.h"
#include "platform/ProgramName.h"
#include "platform/Twips.h"

#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The banner: 289 x 30 pixels, drawn at the picture box's top left corner.
QPixmap bannerPicture() {
    QPixmap banner(289, 30);
    QPainter painter(&banner);
    QLinearGradient gradient(0, 0, 289, 0);
    gradient.setColorAt(0, QColor(0, 0, 160));
    gradient.setColorAt(1, QColor(120, 160, 255));
    painter.fillRect(banner.rect(), gradient);
    painter.setPen(Qt::white);
    // The page's own face and size (unless the reader has chosen another), so that the first
    // page finds that face loaded.
    const QFont font("Times New Roman", 12);
    painter.setFont(font);
    painter.drawText(banner.rect().adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     SplashWindow::tr("A study tool for reading one book"));
    return banner;
}
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");

    // A raised button face fills the window; the white picture box lies on it with a margin
    // of 105 twips, and the title inside the picture box below the banner.
    m_frame = new QPushButton(this);
    m_frame->setObjectName("Command1");
    m_frame->setFocusPolicy(Qt::NoFocus);
    m_frame->setAccessibleName(ProgramName);

    m_picture = new QLabel(m_frame);
    m_picture->setObjectName("Picture1");
    // Colours through the palette: a style sheet would give the window a style of its own,
    // with its own polish of every widget. On the button face the labels take the button's
    // colour roles.
    QPalette white = m_picture->palette();
    white.setColor(m_picture->backgroundRole(), Qt::white);
    m_picture->setPalette(white);
    m_picture->setAutoFillBackground(true);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setPixmap(bannerPicture());

    m_title = new QLabel(ProgramName, m_picture);
    m_title->setObjectName("lblTitle");
    m_title->setAlignment(Qt::AlignCenter);
    QPalette lightRed = m_title->palette();
    lightRed.setColor(m_title->foregroundRole(), QColor(255, 128, 128));
    m_title->setPalette(lightRed);
    m_title->setFont(interfaceFont(18));
    m_title->setMinimumSize(Twips::sizeToPixels(4215, 960));

    auto* onPicture = new QVBoxLayout(m_picture);
    onPicture->setContentsMargins(Twips::toPixelsX(105), Twips::toPixelsY(525),
                                  Twips::toPixelsX(105), Twips::toPixelsY(105));
    onPicture->addWidget(m_title);
    // The picture box and the button face are no plain containers: their layouts set their
    // minimum sizes, so that they grow with what they hold.
    onPicture->setSizeConstraint(QLayout::SetMinimumSize);

    auto* onFrame = new QVBoxLayout(m_frame);
    const int margin = Twips::toPixelsX(105);
    onFrame->setContentsMargins(margin, Twips::toPixelsY(105), margin, Twips::toPixelsY(105));
    onFrame->addWidget(m_picture);
    onFrame->setSizeConstraint(QLayout::SetMinimumSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, Twips::toPixelsY(15));
    layout->addWidget(m_frame);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    setMinimumSize(Twips::sizeToPixels(4635, 1815));
    resize(minimumSizeHint().expandedTo(Twips::sizeToPixels(4635, 1815)));
    setFixedSize(size());
    CenterForm(this);
}

void SplashWindow::waitUntilPainted(int timeoutMs) {
    if (m_painted)
        return;
    // One pass of the pending events is not enough on X11: the window is exposed only after
    // the window manager has mapped it. Input waits until the program is loaded.
    QEventLoop wait;
    m_waitingForPaint = &wait;
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    m_waitingForPaint = nullptr;
}

void SplashWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    m_painted = true;
    // The children are painted in the same pass, and the pass is put on the screen after it:
    // the wait ends once that is done.
    if (m_waitingForPaint)
        QMetaObject::invokeMethod(m_waitingForPaint, &QEventLoop::quit, Qt::QueuedConnection);
}
