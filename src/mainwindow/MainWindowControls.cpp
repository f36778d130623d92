// The main window's controls: the note pane above, the four frames along the bottom, and the
// floating page indicator; the tab order.
#include "mainwindow/DataControl.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "mainwindow/PageScrollBar.h"
#include "platform/TextBox.h"
#include "platform/Ui.h"
#include "search/SearchFeature.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
} // namespace

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    m_page = named(new TextBox, "txtMain");
    m_page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control; the page is read, not typed into.
    m_page->setTabChangesFocus(true);
    m_page->setAccessibleName(tr("Page text"));
    m_page->setAccessibleDescription(tr("The sections of the current page"));
    m_note = named(new TextBox, "txtNote");
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_note->setText(tr("Enter Your Note Here\r\n"));
    m_note->setAccessibleName(tr("Note"));
    m_note->setAccessibleDescription(tr("Your note on the current section"));
    m_notePane = new NotePane(m_page, m_note, client);
    m_noteBar = m_notePane->bar();
    connect(m_noteBar, &NoteBar::mouseMoved, this, &MainWindow::dragNoteBar);
    connect(m_noteBar, &NoteBar::mouseReleased, this, &MainWindow::releaseNoteBar);
    connect(m_noteBar, &NoteBar::keyMoved, this, &MainWindow::moveNoteBarBy);

    m_findFrame = named(new QGroupBox(tr("Text to look for"), client), "famTextToLookFor");
    m_findText = named(new QLineEdit(m_findFrame), "txtFind");
    m_findText->setAccessibleName(tr("Text to look for"));
    connect(m_findText, &QLineEdit::textChanged, &m_session, &ReadingSession::setFindText);
    m_wholeWord = named(new QRadioButton(tr("Whole Word"), m_findFrame), indexed("optFind", 0));
    m_anyPart = named(new QRadioButton(tr("Any Part"), m_findFrame), indexed("optFind", 1));
    m_anyPart->setChecked(true);
    const QString findCaptions[4] = {tr("&Next"), tr("&Previous"), tr("&First"), tr("&Last")};
    const FindStep findSteps[4] = {FindStep::Next, FindStep::Previous, FindStep::First,
                                   FindStep::Last};
    for (int i = 0; i < 4; ++i) {
        m_findButtons[i] =
            named(new QPushButton(findCaptions[i], m_findFrame), indexed("cmdFind", i));
        const FindStep step = findSteps[i];
        connect(m_findButtons[i], &QPushButton::clicked, this, [this, step] { find(step); });
    }

    m_moveFrame = named(new QGroupBox(tr("Moving between pages"), client), "famMove");
    m_dataControl = named(new DataControl(m_session.book(), m_moveFrame), "datMain");
    m_dataControl->setCaption(tr("Click to move around"));
    m_dataControl->setAccessibleName(tr("Sections"));
    m_dataControl->setAccessibleDescription(
        tr("Left or Up: the previous section; Right or Down: the next; Home: the first; End: the "
           "last"));
    m_scrollBar = named(new PageScrollBar(Qt::Horizontal, m_moveFrame), "hsbMain");
    m_scrollBar->setAccessibleName(tr("Page"));
    m_scrollBar->setAccessibleDescription(tr("Chooses the printed page to show"));
    m_scrollBar->setMinimum(1);
    m_scrollBar->setMaximum(269);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(3);
    m_scrollBar->setTracking(false);
    // A tab stop, so the page can be chosen with the keys too.
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &MainWindow::scrollBarChanged);
    connect(m_scrollBar, &QScrollBar::sliderMoved, this, &MainWindow::showPageIndicator);

    m_queryFrame = named(new QGroupBox(tr("Query"), client), "famQuery");
    m_queryButton = named(new QPushButton(tr("&Query"), m_queryFrame), indexed("cmdQuery", 0));
    m_unQueryButton = named(new QPushButton(tr("&UnQuery"), m_queryFrame), indexed("cmdQuery", 1));
    connect(m_queryButton, &QPushButton::clicked, this, [this] { m_search->showQuery(); });
    connect(m_unQueryButton, &QPushButton::clicked, &m_session, &ReadingSession::returnToWholeBook);

    m_sectionFrame = named(new QGroupBox(tr("To Section..."), client), "famGoTo");
    m_sections = named(new QComboBox(m_sectionFrame), "cmbGoto");
    m_sections->setAccessibleName(tr("To Section"));
    m_sections->setAccessibleDescription(tr("Goes to the first section of the chosen writing"));
    connect(m_sections, &QComboBox::activated, this, &MainWindow::goToChosenWriting);
    m_headersButton = named(new QPushButton(tr("&Headers"), m_sectionFrame), "cmdGoTo");
    connect(m_headersButton, &QPushButton::clicked, this, [this] { m_search->showHeaders(); });

    m_pageIndicator = named(new QPushButton(tr("LOCATE"), client), "cmdLocate");
    m_pageIndicator->setFocusPolicy(Qt::NoFocus);
    m_pageIndicator->hide();
    // A thumb released where it started commits no change; the indicator goes all the same.
    connect(m_scrollBar, &QScrollBar::sliderReleased, m_pageIndicator, &QWidget::hide);

    connect(m_dataControl, &DataControl::moveFailed, this,
            [this](const QString& description) { m_ui.message(description, MsgIcon::None); });
    for (QWidget* box : {static_cast<QWidget*>(m_findText), static_cast<QWidget*>(m_page),
                         static_cast<QWidget*>(m_note)})
        box->installEventFilter(this);
    m_note->viewport()->installEventFilter(this);
    m_scrollBar->installEventFilter(this);
}

void MainWindow::setTabOrder() {
    const QList<QWidget*> order = {
        m_findText,       m_wholeWord,      m_anyPart,        m_findButtons[0],
        m_findButtons[1], m_findButtons[2], m_findButtons[3], m_dataControl,
        m_scrollBar,      m_queryButton,    m_unQueryButton,  m_sections,
        m_headersButton,  m_page,           m_note,           m_noteBar};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The find box has the first tab position: it holds the focus when the window opens.
    m_findText->setFocus();
}
