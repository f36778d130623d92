/*
 * Offers the pages in an editable list and passes the chosen or typed number to the reading
 * session. The number is read from the box's text when Go is pressed, so it need not match a list
 * entry. A number out of range brings a message and leaves the dialog open for another try; an
 * accepted one closes the dialog, which then deletes itself.
 */
#include "search/GotoDialog.h"

#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"
#include "reading/SearchText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

GotoDialog::GotoDialog(ReadingSession& session, Ui& ui, QWidget* parent)
    : QDialog(parent, fixedDialogFlags()), m_session(session), m_ui(ui) {
    setObjectName("frmGoto");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Go to page..."));

    m_page = new QComboBox(this);
    m_page->setObjectName("cmbPage");
    m_page->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to the list of pages.
    m_page->setInsertPolicy(QComboBox::NoInsert);
    // The number is taken as typed: an inline completion would turn "2" into "20".
    m_page->setCompleter(nullptr);
    m_page->setAccessibleName(tr("Page"));
    m_page->setAccessibleDescription(
        tr("The printed page to go to, %1 to %2").arg(FirstPageNumber).arg(LastPageNumber));
    m_go = new QPushButton(tr("&Go!"), this);
    m_go->setObjectName("cmdGoto(0)");
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName("cmdGoto(1)");
    connect(m_go, &QPushButton::clicked, this, &GotoDialog::goToPage);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    // Enter presses the focused button, elsewhere this one.
    m_go->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_go);
    buttons->addWidget(m_cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_page);
    outer->addLayout(buttons);
    // The page box was created first; these calls put it after the two buttons in the Tab order.
    QWidget::setTabOrder(m_go, m_cancel);
    QWidget::setTabOrder(m_cancel, m_page);
    m_go->setFocus();

    // At 1440 twips to the inch, this is about 1.8 by 0.85 inches.
    fixDialogSizeTwips(this, 2580, 1230);
    CenterForm(this);
    for (int page = FirstPageNumber; page <= LastPageNumber; ++page)
        m_page->addItem(QString::number(page));
    m_page->setCurrentIndex(0);

    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
        // Closing hides the dialog at once but deletes it later; in between it must not be brought
        // back.
        if (!isVisible())
            return;
        m_ui.beep();
        bringToFront(this);
    });
}

// Closing is never refused; QDialog's own handler would route it through reject().
void GotoDialog::closeEvent(QCloseEvent* event) {
    event->accept();
}

// Esc: the cancel button.
void GotoDialog::reject() {
    close();
}

void GotoDialog::goToPage() {
    const double page = leadingNumber(m_page->currentText());
    // Both ends are allowed. The comparison is made on a double, so a fraction between them passes
    // and reaches the session unrounded.
    if (page < FirstPageNumber || page > LastPageNumber) {
        m_ui.message(pageRangeMessage(), MsgIcon::Information);
        // The refused text stays in the box, with the focus there to correct it.
        m_page->setFocus();
        return;
    }
    m_session.goToPage(page);
    close();
}
