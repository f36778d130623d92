/*
 * Shows section headers in a list and sends the reading session to the chosen one. showFresh is
 * the way in: it closes an open window, creates a new one and has SetupScreen fill it under a wait
 * cursor. The lines go into lstAll and their IDs into HeaderIDs, tied together only by row number.
 * GoToSelected turns the selected row back into an ID, whether it was called by a double click,
 * Enter or the button.
 */
#include "search/frmHeaders.h"

#include "app/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<frmHeaders> theHeaders;
}

frmHeaders* frmHeaders::instance() {
    return theHeaders.data();
}

frmHeaders* frmHeaders::showFresh(ReadingSession& session, QWidget* parent) {
    // The old window is only scheduled for deletion by its closing, so theHeaders can be pointed
    // at the new one straight away.
    if (theHeaders)
        theHeaders->close();
    theHeaders = new frmHeaders(session, parent);
    {
        // The block ends the wait cursor before the window is brought to the front.
        WaitCursor wait;
        theHeaders->SetupScreen();
    }
    bringToFront(theHeaders);
    return theHeaders;
}

frmHeaders::frmHeaders(ReadingSession& session, QWidget* parent)
    : QDialog(parent, fixedDialogFlags()), m_session(session) {
    setObjectName("frmHeaders");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("All Headers");

    famHidden = new QGroupBox("Double-Click the Paragraph to View", this);
    famHidden->setObjectName("famHidden");
    lstAll = new QListWidget(famHidden);
    lstAll->setObjectName("lstAll");
    lstAll->setSelectionMode(QAbstractItemView::SingleSelection);
    lstAll->setUniformItemSizes(true); // one line each: no measuring of every row
    lstAll->installEventFilter(this);
    auto* frameLayout = new QVBoxLayout(famHidden);
    frameLayout->addWidget(lstAll);

    cmdOk = new QPushButton("&Go to this text", this);
    cmdOk->setObjectName("cmdOk");
    cmdAll = new QPushButton("&Close", this);
    cmdAll->setObjectName("cmdAll");
    // Enter presses the focused button, elsewhere this one.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmHeaders::GoToSelected);
    connect(cmdAll, &QPushButton::clicked, this, &QWidget::close);
    connect(lstAll, &QListWidget::itemDoubleClicked, this, &frmHeaders::GoToSelected);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdAll);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(famHidden, 1);
    outer->addLayout(buttons);

    // Tab goes from the list to cmdAll first and to cmdOk after it.
    QWidget::setTabOrder(lstAll, cmdAll);
    QWidget::setTabOrder(cmdAll, cmdOk);
    lstAll->setFocus();

    fixDialogSizeTwips(this, 8025, 5010);
    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
        // Activation of another window must not raise an index that has already been closed.
        if (!isVisible())
            return;
        bringToFront(this);
        ui().beep();
    });
}

// Closing is never refused; QDialog's own handler would route it through reject().
void frmHeaders::closeEvent(QCloseEvent* event) {
    event->accept();
}

// Esc: the cancel button.
void frmHeaders::reject() {
    close();
}

bool frmHeaders::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list is answered here and goes no further; otherwise it could also press the
    // default button and call GoToSelected again.
    if (watched == lstAll && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            GoToSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmHeaders::SetupScreen() {
    // Centring can come before the filling because the constructor has already fixed the window's
    // size.
    CenterForm(this);
    const HeaderRows rows = m_session.headerRows();
    // Both containers are filled from the same rows. Sorting, inserting or removing lines in
    // lstAll alone would make a row lead to the wrong section.
    lstAll->addItems(rows.lines);
    HeaderIDs = rows.ids;
    if (!rows.caption.isEmpty())
        setWindowTitle(rows.caption);
    // In single selection mode this also selects the row, so Enter works at once.
    if (rows.selectFirst)
        lstAll->setCurrentRow(0);
    return true;
}

void frmHeaders::GoToSelected() {
    const int row = lstAll->currentRow();
    // The row is -1 when there is no current line. The range checks must stay ahead of item(row),
    // which gives null for a row that does not exist. With three IDs, rows 0 to 2 pass, and then
    // only if selected.
    if (row < 0 || row >= int(HeaderIDs.size()) || !lstAll->item(row)->isSelected())
        return;
    // The index closes only when the session reports that it went to the section.
    if (m_session.goToSection(HeaderIDs[size_t(row)]))
        close();
}
