/*
 * Builds a small window around a text box and passes each search to NoteSearch. The find buttons
 * all go through find(), which runs one step and acts on its outcome: a hit goes out as
 * noteSelectionRequested, a missing text brings the focus back, a failure closes the window.
 * Layout measures are in twips and give way to the font where it needs more room.
 */
#include "notes/NoteSearchDialog.h"

#include "platform/DialogFrame.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/NoteSearch.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

NoteSearchDialog::NoteSearchDialog(ReadingSession& session, Ui& ui, QWidget* parent)
    : QDialog(parent), m_session(session), m_ui(ui) {
    setObjectName("frmNoteSearch");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle(tr("Search Notes"));
    setModal(false);
    markProgramWindow(this);

    m_text = new QLineEdit(this);
    m_text->setObjectName("txtNoteSearch");
    m_text->setAccessibleDescription(tr("The text to look for in the notes"));
    auto* label = new QLabel(tr("Find what:"), this);
    label->setObjectName("lblNoteSearch");
    label->setBuddy(m_text);
    auto* first = new QPushButton(tr("Find &First"), this);
    auto* closeButton = new QPushButton(tr("&Close"), this);
    auto* next = new QPushButton(tr("Find &Next"), this);
    auto* previous = new QPushButton(tr("Find &Previous"), this);
    // This order gives the numbers 0 to 3 in the object names and matches the tab order below, not
    // the places on screen, so moving an entry renames buttons.
    QPushButton* const buttons[] = {first, closeButton, next, previous};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setObjectName(QStringLiteral("cmdNoteSearch(%1)").arg(i));
        // Never narrower than the caption, nor than the style's own least width.
        buttons[i]->setMinimumWidth(
            qMax(captionWidth(buttons[i]), buttons[i]->minimumSizeHint().width()));
    }
    connect(first, &QPushButton::clicked, this, [this] { find(FindStep::First); });
    connect(next, &QPushButton::clicked, this, [this] { find(FindStep::Next); });
    connect(previous, &QPushButton::clicked, this, [this] { find(FindStep::Previous); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    first->setDefault(true); // Enter; Esc closes the dialog as "&Close" does

    // Three find buttons along the top; the label, the text box and "&Close" below them, with
    // "&Close" under "Find &Previous".
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Twips::toPixelsX(105), Twips::toPixelsY(105), Twips::toPixelsX(105),
                             Twips::toPixelsY(90));
    grid->setHorizontalSpacing(Twips::toPixelsX(60));
    grid->setVerticalSpacing(Twips::toPixelsY(60));
    grid->addWidget(first, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(previous, 0, 3);
    grid->addWidget(label, 1, 0);
    // Spans columns 1 and 2, so the text box reaches across both find buttons above it.
    grid->addWidget(m_text, 1, 1, 1, 2);
    grid->addWidget(closeButton, 1, 3);
    grid->setColumnMinimumWidth(0, Twips::toPixelsX(840));
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);

    // Set by hand because Qt would otherwise follow the order of creation, where first comes ahead
    // of closeButton.
    QWidget::setTabOrder(m_text, closeButton);
    QWidget::setTabOrder(closeButton, first);
    QWidget::setTabOrder(first, next);
    QWidget::setTabOrder(next, previous);

    // The given size, or larger where the font needs it: nothing may clip.
    setFixedSize(Twips::sizeToPixels(4530, 990).expandedTo(grid->minimumSize()));
    // Follows the sizing, because the position is worked out from the width.
    placeAtTopRight();
    m_text->setFocus();
}

void NoteSearchDialog::placeAtTopRight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The left edge is added because a screen need not start at 0. On one that does and is 1920
    // wide, a frame of 400 goes to x = 1520.
    const QRect area = screen->geometry();
    move(area.left() + area.width() - frameGeometry().width(), area.top());
}

void NoteSearchDialog::focusSearchText() {
    m_text->setFocus();
}

void NoteSearchDialog::find(FindStep step) {
    // The search object lasts for one step only, so nothing is carried to the next in its members.
    const NoteSearch::Result result = NoteSearch(m_session, m_ui).find(step, m_text->text());
    switch (result.outcome) {
    case NoteSearch::Outcome::Found:
        emit noteSelectionRequested(result.start, result.length);
        break;
    case NoteSearch::Outcome::NoText:
        m_text->setFocus();
        break;
    case NoteSearch::Outcome::Failed:
        close();
        break;
    // Nothing is done here for these two outcomes: the window stays open with its text, ready for
    // another try.
    case NoteSearch::Outcome::NotFound:
    case NoteSearch::Outcome::Unsaved:
        break;
    }
}
