// The main window's parts: the note pane above, the four frames along the bottom, each a widget
// with its own controls; how they are placed in the client area, and the tab order.
#include "mainwindow/ClientLayout.h"
#include "mainwindow/DataControl.h"
#include "mainwindow/FindBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MovingBar.h"
#include "mainwindow/NotePane.h"
#include "mainwindow/PageScrollBar.h"
#include "mainwindow/QueryBar.h"
#include "mainwindow/SectionBar.h"
#include "mainwindow/WindowAccelerators.h"
#include "platform/TextBox.h"
#include "platform/Ui.h"
#include "search/SearchFeature.h"

#include <QLineEdit>
#include <algorithm>

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    m_notePane = new NotePane(client);
    m_page = m_notePane->page();
    m_note = m_notePane->note();

    m_findBar = new FindBar(client);
    connect(m_findBar, &FindBar::findTextEdited, &m_session, &ReadingSession::setFindText);
    connect(m_findBar, &FindBar::findRequested, this, &MainWindow::find);
    // Every key typed into the find box leaves the page without a selection.
    connect(m_findBar, &FindBar::keyTyped, this, [this] { m_page->setSelLength(0); });

    m_movingBar = new MovingBar(m_session, client);
    connect(m_movingBar, &MovingBar::moveFailed, this,
            [this](const QString& description) { m_ui.message(description, MsgIcon::None); });

    m_queryBar = new QueryBar(client);
    connect(m_queryBar, &QueryBar::queryRequested, this, [this] { m_search->showQuery(); });
    connect(m_queryBar, &QueryBar::unQueryRequested, &m_session,
            &ReadingSession::returnToWholeBook);

    m_sectionBar = new SectionBar(client);
    connect(m_sectionBar, &SectionBar::writingChosen, &m_session, &ReadingSession::goToWriting);
    connect(m_sectionBar, &SectionBar::headersRequested, this, [this] { m_search->showHeaders(); });

    for (QWidget* box : {static_cast<QWidget*>(m_findBar->findBox()), static_cast<QWidget*>(m_page),
                         static_cast<QWidget*>(m_note)})
        letWindowAcceleratorsWin(box);
}

void MainWindow::placeControls() {
    auto* layout = new ClientLayout(centralWidget());
    layout->setPageArea(m_notePane);
    // Design left edges, in twips; at a larger font they grow with the frames.
    layout->addFrame(m_findBar, 0);
    layout->addFrame(m_movingBar, 3570);
    layout->addFrame(m_queryBar, 6720);
    layout->addFrame(m_sectionBar, 7920);
    for (BottomFrame* frame : bottomFrames())
        connect(frame, &BottomFrame::fontChanged, this, &MainWindow::fitBottomRowToFont);
    // Measured with the fonts a style sheet gives the controls.
    centralWidget()->ensurePolished();
    fitBottomRowToFont();
}

QList<BottomFrame*> MainWindow::bottomFrames() const {
    return {m_findBar, m_movingBar, m_queryBar, m_sectionBar};
}

// The frames grow alike, as much as the one that needs most, so the row keeps its arrangement.
void MainWindow::fitBottomRowToFont() {
    if (m_fittingBottomRow)
        return;
    m_fittingBottomRow = true;
    const QList<BottomFrame*> frames = bottomFrames();
    double growth = 1;
    for (const BottomFrame* frame : frames)
        growth = std::max(growth, frame->neededGrowth());
    for (BottomFrame* frame : frames)
        frame->setGrowth(growth);
    static_cast<ClientLayout*>(centralWidget()->layout())->setGrowth(growth);
    m_fittingBottomRow = false;
}

void MainWindow::setTabOrder() {
    QList<QWidget*> order = m_findBar->tabOrder();
    order << m_movingBar->dataControl() << m_movingBar->scrollBar() << m_queryBar->tabOrder()
          << m_sectionBar->tabOrder() << m_page << m_note << m_notePane->bar();
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The find box has the first tab position: it holds the focus when the window opens.
    m_findBar->findBox()->setFocus();
}
