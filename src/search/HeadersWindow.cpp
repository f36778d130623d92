/*
 * Lists section headers and moves the reading session to the chosen one. The constructor builds an
 * empty window; fillList then asks the session for its rows, stores the section ID inside each
 * list item, and sizes the window to its longest line before centring it. A double click, Enter in
 * the list and the go button all end in goToSelected, which hands the stored ID back to the
 * session. The session and the Ui are held by reference, so both must outlive the window.
 */
#include "search/HeadersWindow.h"

#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WidestLine.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr double DesignWidth = 8025, DesignHeight = 5010;
} // namespace

HeadersWindow::HeadersWindow(ReadingSession& session, Ui& ui, QWidget* parent)
    : QDialog(parent, fixedDialogFlags()), m_session(session), m_ui(ui) {
    // The window deletes itself once closed, so outside holders need a pointer that notices this,
    // such as a QPointer.
    setObjectName("frmHeaders");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("All Headers"));

    auto* frame = new QGroupBox(tr("Double-Click the Paragraph to View"), this);
    frame->setObjectName("famHidden");
    m_list = new QListWidget(frame);
    m_list->setObjectName("lstAll");
    m_list->setAccessibleName(tr("Headers"));
    m_list->setAccessibleDescription(
        tr("The page and opening words of each section; Enter goes to the selected one"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true); // one line each: no measuring of every row
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->installEventFilter(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_list);

    auto* go = new QPushButton(tr("&Go to this text"), this);
    go->setObjectName("cmdOk");
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName("cmdAll");
    // Enter presses the focused button, elsewhere this one.
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &HeadersWindow::goToSelected);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &HeadersWindow::goToSelected);

    for (QPushButton* button : {go, closeButton})
        button->setMinimumWidth(captionWidth(button)); // never narrower than the caption
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(closeButton);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame, 1);
    outer->addLayout(buttons);

    // Tab runs from the list to Close and then to the go button, not in the left-to-right order of
    // the two buttons.
    QWidget::setTabOrder(m_list, closeButton);
    QWidget::setTabOrder(closeButton, go);
    m_list->setFocus();

    fixDialogSizeTwips(this, DesignWidth, DesignHeight);
    // A hidden window is left alone, so one that has already been closed is neither raised again
    // nor beeps.
    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
        if (!isVisible())
            return;
        bringToFront(this);
        m_ui.beep();
    });
}

// Closing is never refused; QDialog's own handler would route it through reject().
void HeadersWindow::closeEvent(QCloseEvent* event) {
    event->accept();
}

// Esc: the cancel button.
void HeadersWindow::reject() {
    close();
}

bool HeadersWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter is consumed here. Left to travel on, it could reach the dialog and press the default
    // button, which also calls goToSelected.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Items are added without clearing the list first, so this is meant to run once on a new window.
void HeadersWindow::fillList() {
    const HeaderRows rows = m_session.headerRows();
    // Each line keeps the ID of its section (IDs are long integers).
    QStringList texts;
    for (const HeaderRows::Line& line : rows.lines) {
        auto* item = new QListWidgetItem(line.text, m_list);
        item->setData(Qt::UserRole, QVariant::fromValue(line.id));
        texts << line.text;
    }
    if (!rows.caption.isEmpty())
        setWindowTitle(rows.caption);
    // Fitting may change the window's width, so it has to come before the centring.
    fitWidestLine(texts);
    CenterForm(this);
    if (rows.selectFirst)
        m_list->setCurrentRow(0);
}

void HeadersWindow::fitWidestLine(const QStringList& lines) {
    // The window widens to show whole lines, up to the screen's width; a line wider than that
    // scrolls sideways.
    m_list->ensurePolished();
    const int widest = widestLineAdvance(m_list->font(), lines);
    // The item's own margins, the list's frame and its vertical scroll bar.
    const int itemMargins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    // For example, a widest line of 900 pixels, item margins of 6, a list frame of 1 on each side
    // and a scroll bar of 17 need 900 + 6 + 2 + 17 = 925.
    const int listWidth = widest + itemMargins + 2 * m_list->frameWidth() +
                          m_list->verticalScrollBar()->sizeHint().width();
    m_list->setMinimumWidth(listWidth);
    fixDialogSizeTwips(this, DesignWidth, DesignHeight);
    const QScreen* screen = this->screen();
    // The available width is that of the whole window with its frame, while width() leaves the
    // frame out, so the frame's share is taken off first. Without a screen the present width
    // counts as the room and nothing shrinks.
    const int room = screen
                         ? screen->availableGeometry().width() - (frameGeometry().width() - width())
                         : width();
    // Only the excess comes off the list. With room for 1904, a window of 2000 and a list of 1950,
    // the list's minimum drops by 96 to 1854. The size is then fixed again, because a fixed window
    // does not follow its layout by itself.
    if (width() > room) {
        m_list->setMinimumWidth(qMax(0, listWidth - (width() - room)));
        fixDialogSizeTwips(this, DesignWidth, DesignHeight);
    }
}

void HeadersWindow::goToSelected() {
    // The current item can be unselected, for instance after a Ctrl+click, so both are checked.
    const QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    // When the session does not go to the section, the window stays open for another choice.
    if (m_session.goToSection(item->data(Qt::UserRole).toLongLong()))
        close();
}
