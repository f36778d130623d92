#include "search/frmHeaders.h"

#include "app/CenterForm.h"
#include "app/Globals.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"
#include "reading/SearchText.h"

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

frmHeaders* frmHeaders::showFresh() {
    if (theHeaders)
        theHeaders->close();
    theHeaders = new frmHeaders(frmMain::instance());
    {
        WaitCursor wait;
        theHeaders->SetupScreen();
    }
    bringToFront(theHeaders);
    return theHeaders;
}

frmHeaders::frmHeaders(QWidget* parent) : QDialog(parent, fixedDialogFlags()) {
    setObjectName("frmHeaders");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("All Headers");

    famHidden = new QGroupBox("Double-Click the Paragraph to View", this);
    famHidden->setObjectName("famHidden");
    lstAll = new QListWidget(famHidden);
    lstAll->setObjectName("lstAll");
    lstAll->setSelectionMode(QAbstractItemView::SingleSelection);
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

    QWidget::setTabOrder(lstAll, cmdAll);
    QWidget::setTabOrder(cmdAll, cmdOk);
    lstAll->setFocus();

    fixDialogSizeTwips(this, 8025, 5010);
    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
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
    frmMain* main = frmMain::instance();
    if (!main)
        return false;
    Recordset& book = main->book();
    int n = 0;
    WritingPage = true;
    try {
        const Recordset::Bookmark saved = book.bookmark();
        CenterForm(this);
        IgnoreSectionClick = true;
        if (QueryActive)
            book.moveFirst();
        do {
            if (book.eof()) {
                book.setBookmark(saved);
                IgnoreSectionClick = false;
                WritingPage = false;
                return true;
            }
            lstAll->addItem(headerLine(book.field("page"), book.field("body")));
            HeaderIDs.push_back(book.field("ID").toLongLong());
            book.moveNext();
            ++n;
            if (n >= HeaderLimit)
                break;
        } while (!book.eof());
        IgnoreSectionClick = false;
        book.moveFirst();
        book.setBookmark(saved);
        setWindowTitle(QueryActive
                           ? QStringLiteral("Headers from your 'Query' (%1 displayed)").arg(n)
                           : QStringLiteral("All headers from current page onward (%1 "
                                            "displayed)")
                                 .arg(n));
        WritingPage = false;
        lstAll->setCurrentRow(0);
    } catch (const std::exception&) {
        // Show what was listed so far, over the whole book again.
        IgnoreSectionClick = false;
        WritingPage = false;
        main->ReturnToWholeBook();
        setWindowTitle("All Headers");
    }
    return true;
}

void frmHeaders::GoToSelected() {
    const int row = lstAll->currentRow();
    if (row < 0 || row >= int(HeaderIDs.size()) || !lstAll->item(row)->isSelected())
        return;
    frmMain* main = frmMain::instance();
    if (!main)
        return;
    try {
        main->book().findFirst(idCriteria(HeaderIDs[size_t(row)]));
    } catch (const std::exception& e) {
        ui().message(QString::fromStdString(e.what()), MsgIcon::None);
        return;
    }
    close();
}
