/*
 * Builds a fixed-size dialog with its controls placed at twip coordinates, and opens it from the
 * main window. Closing deletes the dialog, which clears the static guarded pointer, so the next
 * ShowAbout builds a new one instead of touching a dead one.
 */
#include "about/frmAbout.h"

#include "app/CenterForm.h"
#include "app/Globals.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"

#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle("About...");
    setFixedSize(Twips::sizeToPixels(4830, 3855));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    lblTitle->setStyleSheet("color: rgb(0, 0, 255);");
    lblTitle->setFont(QFont("Times New Roman", 15.75));
    placeTwips(lblTitle, 420, 0, 4080, 840);

    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    // The right edge falls at 3675 + 1095 = 4770 of 4830 twips, the bottom at 3360 + 375 = 3735 of
    // 3855, leaving margins of 60 and 120.
    placeTwips(cmdClose, 3675, 3360, 1095, 375);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    CenterForm(this);
    lblTitle->setText(QStringLiteral("%1: Study Tool").arg(ProgramTitle));
    onOtherProgramWindowActivated(this, ActivationReaction::Closes, [this] { close(); });
}

void frmMain::ShowAbout() {
    static QPointer<frmAbout> about;
    if (!about)
        about = new frmAbout(this);
    bringToFront(about);
}
