/*
 * Builds the note search dialog and runs its searches on the main window's own recordset, so a
 * match also moves the main window to that section. A click stores the note being typed, remembers
 * the position, searches, and then either selects the text in the note box or goes back to where
 * it was. frmMain::ShowNoteSearch at the end creates the dialog or brings the open one forward.
 */
#include "notes/frmNoteSearch.h"

#include "book/BookError.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

frmNoteSearch::frmNoteSearch(QWidget* parent) : QDialog(parent) {
    setObjectName("frmNoteSearch");
    // Closing destroys the dialog, which empties the QPointer in ShowNoteSearch, so the next call
    // builds a new one with an empty text box.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle("Search Notes");
    setModal(false);
    markProgramWindow(this);

    txtNoteSearch = new QLineEdit(this);
    txtNoteSearch->setObjectName("txtNoteSearch");
    lblNoteSearch = new QLabel("Find what:", this);
    lblNoteSearch->setObjectName("lblNoteSearch");
    lblNoteSearch->setBuddy(txtNoteSearch);
    // The position in this array is the index cmdNoteSearch_Click receives, so a new order here
    // needs the same change in its tests and cases. The layout below places the buttons in a
    // different order.
    const char* const captions[4] = {"Find &First", "&Close", "Find &Next", "Find &Previous"};
    for (int i = 0; i < 4; ++i) {
        cmdNoteSearch[i] = new QPushButton(captions[i], this);
        cmdNoteSearch[i]->setObjectName(QStringLiteral("cmdNoteSearch(%1)").arg(i));
        connect(cmdNoteSearch[i], &QPushButton::clicked, this,
                [this, i] { cmdNoteSearch_Click(i); });
    }
    cmdNoteSearch[0]->setDefault(true); // Enter; Esc closes the dialog as "&Close" does

    // Three find buttons along the top; the label, the text box and "&Close" below them, with
    // "&Close" under "Find &Previous".
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Twips::toPixelsX(105), Twips::toPixelsY(105), Twips::toPixelsX(105),
                             Twips::toPixelsY(90));
    grid->setHorizontalSpacing(Twips::toPixelsX(60));
    grid->setVerticalSpacing(Twips::toPixelsY(60));
    grid->addWidget(cmdNoteSearch[0], 0, 1);
    grid->addWidget(cmdNoteSearch[2], 0, 2);
    grid->addWidget(cmdNoteSearch[3], 0, 3);
    grid->addWidget(lblNoteSearch, 1, 0);
    grid->addWidget(txtNoteSearch, 1, 1, 1, 2);
    grid->addWidget(cmdNoteSearch[1], 1, 3);
    grid->setColumnMinimumWidth(0, Twips::toPixelsX(840));
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);

    // Each call puts the second widget right after the first. Tab therefore goes from the text to
    // "&Close", then to Find First, Find Next and Find Previous, which is not the order on screen.
    QWidget::setTabOrder(txtNoteSearch, cmdNoteSearch[1]);
    QWidget::setTabOrder(cmdNoteSearch[1], cmdNoteSearch[0]);
    QWidget::setTabOrder(cmdNoteSearch[0], cmdNoteSearch[2]);
    QWidget::setTabOrder(cmdNoteSearch[2], cmdNoteSearch[3]);

    // The given size, or larger where the font needs it: nothing may clip.
    setFixedSize(Twips::sizeToPixels(4530, 990).expandedTo(grid->minimumSize()));
    placeAtTopRight();
    txtNoteSearch->setFocus();
}

void frmNoteSearch::placeAtTopRight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The frame's width is used so that the window border stays on the screen too: an area from 0
    // with width 1920 and a frame of 300 give x = 1620.
    move(area.left() + area.width() - frameGeometry().width(), area.top());
}

QString frmNoteSearch::NoteCriteria(const QString& text) {
    QString quoted = text;
    // A single apostrophe would end the quoted text early; "don't" gives note LIKE '*don''t*'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QStringLiteral("note LIKE '*") + quoted + QStringLiteral("*'");
}

void frmNoteSearch::cmdNoteSearch_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    const QString text = txtNoteSearch->text();
    if (text.isEmpty()) {
        ui().message("Please enter text to search for.", MsgIcon::Information);
        txtNoteSearch->setFocus();
        return;
    }
    frmMain* main = frmMain::instance();
    if (!main)
        return;
    try {
        Recordset& rs = main->book();
        // The current note as typed is what the search must see. If it cannot be saved the
        // reader has been told, and the search does not move away from it.
        if (!main->session().writePendingNote())
            return;
        // This is the place to return to when nothing matches, taken before the find calls move
        // the recordset.
        const Recordset::Bookmark saved = rs.bookmark();
        const QString criteria = NoteCriteria(text);
        {
            // The inner block ends the wait cursor before a message box can open or the note box
            // takes the focus.
            WaitCursor wait;
            switch (index) {
            case 0:
                rs.findFirst(criteria);
                break;
            case 2:
                rs.findNext(criteria);
                break;
            case 3:
                rs.findPrevious(criteria);
                break;
            default:
                return;
            }
        }
        if (!rs.noMatch()) {
            TextBox* note = main->txtNote;
            main->activateWindow();
            note->setFocus();
            // The position counts from 1, so 0 means not found: "Grace" in "see Grace" is at index
            // 4, pos becomes 5, and select(4, 5) marks the word.
            int pos = int(note->text().indexOf(text, 0, Qt::CaseSensitive)) + 1;
            if (pos == 0)
                pos = 1; // matched by the database but not with this letter case
            note->select(pos - 1, int(text.size()));
        } else {
            ui().message(QStringLiteral("No more notes contain the text: \n\n") + text,
                         MsgIcon::Information);
            rs.setBookmark(saved);
        }
    } catch (const BookError& e) {
        ui().message(QStringLiteral("Error in Note Search: \n\n") + e.description(), MsgIcon::None);
        close();
    } catch (const std::exception& e) {
        ui().message(QStringLiteral("Error in Note Search: \n\n") +
                         QString::fromStdString(e.what()),
                     MsgIcon::None);
        close();
    }
}

void frmMain::ShowNoteSearch() {
    // Being static, the pointer outlives the call, and it becomes null by itself when the dialog
    // is destroyed.
    static QPointer<frmNoteSearch> noteSearch;
    const bool created = !noteSearch;
    if (created)
        noteSearch = new frmNoteSearch(this);
    bringToFront(noteSearch);
    // A dialog that was already open keeps the place the reader gave it and its focused control.
    if (created) {
        noteSearch->placeAtTopRight();
        noteSearch->txtNoteSearch->setFocus();
    }
}
