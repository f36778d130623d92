#include "about/AboutBox.h"

#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/ProgramName.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(Ui& ui, QWidget* parent) : QDialog(parent), m_ui(ui) {
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle(tr("About..."));

    m_title = new QLabel(tr("%1: Study Tool").arg(ProgramName), this);
    m_title->setObjectName("lblTitle");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    // The blue is the program's, so the ground it stands on is too: readable under a dark
    // palette.
    m_title->setStyleSheet("color: rgb(0, 0, 255); background-color: white;");
    m_title->setFont(QFont("Times New Roman", 15.75));
    m_title->setMinimumSize(Twips::sizeToPixels(4080, 840));

    // The version is the application's, as the program sets it at start.
    m_version = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), this);
    m_version->setObjectName("lblVersion");
    m_version->setAlignment(Qt::AlignCenter);
    m_licence = new QLabel(tr("Free software under the GNU General Public License, version 3 or "
                              "later (GPL-3.0-or-later), with no warranty."),
                           this);
    m_licence->setObjectName("lblLicence");
    m_licence->setAlignment(Qt::AlignCenter);
    m_licence->setWordWrap(true);

    m_aboutQt = new QPushButton(tr("About &Qt..."), this);
    m_aboutQt->setObjectName("cmdAboutQt");
    m_aboutQt->setAccessibleName(tr("About Qt"));
    atLeastTwips(m_aboutQt, 1095, 375);
    m_aboutQt->setAutoDefault(false);
    connect(m_aboutQt, &QPushButton::clicked, this, [this] { m_ui.aboutQt(this); });

    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName("cmdClose");
    m_close->setAccessibleName(tr("Close"));
    atLeastTwips(m_close, 1095, 375);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    // The title across the top, 420 twips from the left edge and 330 from the right, the
    // version and licence below it; Close at the bottom right, 60 twips from the right edge and
    // 120 from the bottom, Qt's About beside it.
    auto* title = new QHBoxLayout;
    title->addSpacing(Twips::toPixelsX(420));
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_title);
    texts->addWidget(m_version);
    texts->addSpacing(Twips::toPixelsY(120));
    texts->addWidget(m_licence);
    title->addLayout(texts, 1);
    title->addSpacing(Twips::toPixelsX(330));
    auto* buttons = new QHBoxLayout;
    buttons->addSpacing(Twips::toPixelsX(420));
    buttons->addWidget(m_aboutQt);
    buttons->addStretch();
    buttons->addWidget(m_close);
    buttons->addSpacing(Twips::toPixelsX(60));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, Twips::toPixelsY(120));
    layout->addLayout(title);
    layout->addStretch();
    layout->addLayout(buttons);

    fixDialogSizeTwips(this, 4830, 3855);
    CenterForm(this);
    onOtherProgramWindowActivated(this, ActivationReaction::Closes, [this] { close(); });
}
