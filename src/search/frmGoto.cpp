/*
 * Asks for a page number and sends the reading session there. showGoto keeps one dialog at a time
 * in theGoto, and the constructor fills the combo box with the valid page numbers. Both buttons
 * and Esc pass through cmdGoto_Click, where index 0 goes and index 1 cancels. A number outside the
 * range gets a message and leaves the dialog open for correction.
 */
#include "search/frmGoto.h"

#include "app/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"
#include "reading/SearchText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Turns null by itself when the dialog is deleted after closing, so instance() does not return a
// dangling pointer.
QPointer<frmGoto> theGoto;
}

frmGoto* frmGoto::instance() {
    return theGoto.data();
}

frmGoto* frmGoto::showGoto(ReadingSession& session, QWidget* parent) {
    // Between closing and deletion the pointer is still set, so a dialog that is no longer visible
    // is replaced as well.
    if (!theGoto || !theGoto->isVisible())
        theGoto = new frmGoto(session, parent);
    bringToFront(theGoto);
    return theGoto;
}

frmGoto::frmGoto(ReadingSession& session, QWidget* parent)
    : QDialog(parent, fixedDialogFlags()), m_session(session) {
    setObjectName("frmGoto");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Go to page...");

    cmbPage = new QComboBox(this);
    cmbPage->setObjectName("cmbPage");
    cmbPage->setEditable(true);
    // Typed text is not added to the list, which keeps to the numbers put in below.
    cmbPage->setInsertPolicy(QComboBox::NoInsert);
    // The number is taken as typed: an inline completion would turn "2" into "20".
    cmbPage->setCompleter(nullptr);
    const char* const captions[2] = {"&Go!", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdGoto[i] = new QPushButton(captions[i], this);
        cmdGoto[i]->setObjectName(QStringLiteral("cmdGoto(%1)").arg(i));
        // The index is captured by value; a reference to the loop variable would dangle by the
        // time of the click.
        connect(cmdGoto[i], &QPushButton::clicked, this, [this, i] { cmdGoto_Click(i); });
    }
    // Enter presses the focused button, elsewhere this one.
    cmdGoto[0]->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdGoto[0]);
    buttons->addWidget(cmdGoto[1]);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(cmbPage);
    outer->addLayout(buttons);
    QWidget::setTabOrder(cmdGoto[0], cmdGoto[1]);
    QWidget::setTabOrder(cmdGoto[1], cmbPage);
    cmdGoto[0]->setFocus();

    fixDialogSizeTwips(this, 2580, 1230);
    CenterForm(this);
    for (int page = FirstPageNumber; page <= LastPageNumber; ++page)
        cmbPage->addItem(QString::number(page));
    cmbPage->setCurrentIndex(0);

    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
        if (!isVisible())
            return;
        ui().beep();
        bringToFront(this);
    });
}

// Closing is never refused; QDialog's own handler would route it through reject().
void frmGoto::closeEvent(QCloseEvent* event) {
    event->accept();
}

// Esc: the cancel button.
void frmGoto::reject() {
    cmdGoto_Click(1);
}

void frmGoto::cmdGoto_Click(int index) {
    if (index == 1) {
        // Cancel and Esc switch page searching off in the session before closing; the go branch
        // leaves that flag alone here.
        m_session.setPageSearching(false);
        close();
        return;
    }
    if (index != 0)
        return;
    // The text is read, not the list index, so typed and picked numbers take the same path. Both
    // limits are themselves valid pages.
    const double page = leadingNumber(cmbPage->currentText());
    if (page < FirstPageNumber || page > LastPageNumber) {
        ui().message(pageRangeMessage(), MsgIcon::Information);
        cmbPage->setFocus();
        return;
    }
    // A page search is silent: a page without sections leads to the next one that has.
    m_session.goToPage(page);
    close();
}
