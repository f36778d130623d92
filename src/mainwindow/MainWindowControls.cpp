// The main window's controls: the note pane above, the four frames along the bottom, and the
// floating page indicator; their design places; the tab order.
#include "mainwindow/DataControl.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "mainwindow/PageScrollBar.h"
#include "platform/InterfaceFont.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "search/SearchFeature.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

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
    m_page->setFont(interfaceFont(9.75));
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

namespace {
struct DesignPlace {
    QWidget* widget;
    double left, top, width, height; // twips
};

// What a control's text needs, in pixels, at the font it has.
QSize textNeeds(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return {metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
                    2 * margin + 2, // and a pixel each side, so rounding never cuts it
                metrics.height()};
    }
    return {0, metrics.height()};
}

// How much the bottom row grows: not at all at the platform's own interface font, for which its
// design sizes are made; with a larger font, by the font's growth or as much as a caption needs,
// whichever is more, so that nothing is cut off and the arrangement stays.
double bottomRowGrowth(const QList<DesignPlace>& places) {
    const double platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    const double current = QApplication::font().pointSizeF();
    if (platform <= 0 || current <= platform)
        return 1;
    double growth = current / platform;
    for (const DesignPlace& place : places) {
        const QSize needs = textNeeds(place.widget);
        const QSize design = Twips::sizeToPixels(place.width, place.height);
        growth = std::max({growth, double(needs.width()) / design.width(),
                           double(needs.height()) / design.height()});
    }
    // A tenth more: a style may draw a caption a little wider than its metrics say.
    return growth * 1.1;
}
} // namespace

// Design positions inside the bottom frames, in twips; the frames' tops follow the window
// height (layOut). The frames' captions stand above their borders, so the first row of
// controls sits a little lower than the border, below the caption.
void MainWindow::placeControls() {
    m_bottomRowGrowth = 0; // placed by the next placeBottomRow()
    placeBottomRow();
}

// The bottom row at its design sizes, grown where the interface font needs it. Measured again
// whenever the window is laid out, since the fonts are final only once the window is polished.
void MainWindow::placeBottomRow() {
    QList<DesignPlace> places = {
        {m_findFrame, 0, 0, 3510, 1095},        {m_findText, 105, 300, 1695, 315},
        {m_wholeWord, 1890, 300, 1560, 225},    {m_anyPart, 1890, 525, 1560, 225},
        {m_moveFrame, 3570, 0, 3045, 1095},     {m_dataControl, 60, 300, 2925, 300},
        {m_scrollBar, 120, 735, 2790, 255},     {m_queryFrame, 6720, 0, 1110, 1095},
        {m_queryButton, 105, 300, 900, 330},    {m_unQueryButton, 105, 675, 900, 330},
        {m_sectionFrame, 7920, 0, 2295, 1095},  {m_sections, 105, 300, 2085, 315},
        {m_headersButton, 105, 675, 2085, 330}, {m_pageIndicator, 0, 0, 1380, 330}};
    for (int i = 0; i < 4; ++i)
        places.append({m_findButtons[i], 105 + i * 840.0, 765, 825, 285});
    const double g = bottomRowGrowth(places);
    if (g == m_bottomRowGrowth)
        return;
    m_bottomRowGrowth = g;
    for (const DesignPlace& p : places)
        placeTwips(p.widget, p.left * g, p.top * g, p.width * g, p.height * g);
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
