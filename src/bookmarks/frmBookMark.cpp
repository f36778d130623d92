/*
 * Edits the bookmark table through a working copy held in the widgets: row r of the dialog stands
 * for slot r, with the section ID kept in a hidden label. The constructor builds all nine rows,
 * and SetupScreen fills and shows those whose slot is in use. Typing and "Clear" change only the
 * widgets, so "&Cancel" leaves the table as it was. "&Ok" rebuilds the table from the rows, has
 * the main window renew its menu and then saves.
 */
#include "bookmarks/frmBookMark.h"

#include "app/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/InterfaceFont.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"
#include "settings/SettingsStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The table belongs to the main window, so frmMain must exist before this is called. What is
// written through the reference changes the live table.
Bookmarks& bookmarks() {
    return frmMain::instance()->bookmarks();
}

// Gives object names in control-array form: "lblSection" and 3 make "lblSection(3)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Grid columns: section, gap, page, gap, description, gap, Clear. The widths and gaps are the
// design's (lefts 105, 945, 1680, 6720); a column grows rather than clip its text.
enum Column { SectionColumn = 0, PageColumn = 2, DescriptionColumn = 4, ClearColumn = 6 };
// Indexed by grid column, the odd entries being the gaps. They add up to 7365 twips; with an inset
// of 105 on either side that is 7575, within the dialog's 7740.
constexpr double ColumnTwips[7] = {750, 90, 675, 60, 4900, 140, 750};
constexpr double RowTwips = 420; // row pitch; boxes and buttons are 330 high
constexpr double BoxTwips = 330;
} // namespace

frmBookMark::frmBookMark(QWidget* parent) : QDialog(parent) {
    setObjectName("frmBookMark");
    // The closed dialog deletes itself, which turns the main window's QPointer null. The next
    // opening therefore builds a new dialog with rows read afresh from the table.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle("Bookmarks");
    // One of the program's windows: activating it closes the Options dialog, for example.
    markProgramWindow(this);

    famBookMark = new QGroupBox("Edit/Remove your bookmark", this);
    famBookMark->setObjectName("famBookMark");
    famBookMark->setAutoFillBackground(true);
    QPalette grey = famBookMark->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    famBookMark->setPalette(grey);

    auto* grid = new QGridLayout(famBookMark);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const int inset = Twips::toPixelsX(105);
    grid->setContentsMargins(inset, Twips::toPixelsY(60), inset, Twips::toPixelsY(90));
    // The gap columns hold no widget and the grid's own spacing is 0, so only these minimum widths
    // keep the gaps open.
    for (int c = 0; c < 7; ++c)
        grid->setColumnMinimumWidth(c, Twips::toPixelsX(ColumnTwips[c]));
    grid->setColumnStretch(DescriptionColumn, 1);

    const char* const headings[3] = {"Section", "Page", "Description:"};
    const int headingColumns[3] = {SectionColumn, PageColumn, DescriptionColumn};
    for (int i = 0; i < 3; ++i) {
        lblTitleSection[i] = new QLabel(headings[i], famBookMark);
        lblTitleSection[i]->setObjectName(indexed("lblTitleSection", i));
        grid->addWidget(lblTitleSection[i], 0, headingColumns[i], Qt::AlignLeft | Qt::AlignBottom);
    }
    grid->setRowMinimumHeight(0, Twips::toPixelsY(210));

    QFont sectionFont = interfaceFont(8.25);
    sectionFont.setBold(true);
    for (int r = 0; r < Rows; ++r) {
        // Grid row 0 holds the headings, so bookmark row 0 stands in grid row 1 and row 8 in grid
        // row 9.
        const int row = r + 1;
        grid->setRowMinimumHeight(row, Twips::toPixelsY(RowTwips));

        lblSection[r] = new QLabel(famBookMark);
        lblSection[r]->setObjectName(indexed("lblSection", r));
        lblSection[r]->setFont(sectionFont);
        QPalette red = lblSection[r]->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        lblSection[r]->setPalette(red);
        grid->addWidget(lblSection[r], row, SectionColumn, Qt::AlignLeft | Qt::AlignVCenter);

        Label1[r] = new QLabel(famBookMark);
        Label1[r]->setObjectName(indexed("Label1", r));
        grid->addWidget(Label1[r], row, PageColumn, Qt::AlignLeft | Qt::AlignVCenter);

        txtBookmark[r] = new QLineEdit(famBookMark);
        txtBookmark[r]->setObjectName(indexed("txtBookmark", r));
        atLeastTwips(txtBookmark[r], ColumnTwips[DescriptionColumn], BoxTwips);
        grid->addWidget(txtBookmark[r], row, DescriptionColumn, Qt::AlignVCenter);

        cmdClear[r] = new QPushButton("Clear", famBookMark);
        cmdClear[r]->setObjectName(indexed("cmdClear", r));
        atLeastTwips(cmdClear[r], ColumnTwips[ClearColumn], BoxTwips);
        grid->addWidget(cmdClear[r], row, ClearColumn, Qt::AlignVCenter);
        connect(cmdClear[r], &QPushButton::clicked, this, [this, r] { cmdClear_Click(r); });
    }

    // These labels stand in no layout and serve only to carry text from FillRow to "&Ok".
    for (int i = 0; i < 12; ++i) {
        txtID[i] = new QLabel(this);
        txtID[i]->setObjectName(indexed("txtID", i));
        txtID[i]->hide();
    }

    const char* const captions[2] = {"&Cancel", "&Ok"};
    for (int i = 0; i < 2; ++i) {
        cmdBookmark[i] = new QPushButton(captions[i], this);
        cmdBookmark[i]->setObjectName(indexed("cmdBookmark", i));
        atLeastTwips(cmdBookmark[i], 1095, 375);
        connect(cmdBookmark[i], &QPushButton::clicked, this, [this, i] { cmdBookmark_Click(i); });
    }
    // Enter in a description field presses "&Ok".
    cmdBookmark[1]->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBookmark[1]);
    buttons->addWidget(cmdBookmark[0]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(famBookMark);
    layout->addStretch();
    layout->addLayout(buttons);

    // Each call puts its second widget right after its first, so the chain is made in the order
    // the reader walks it: description, "Clear", then the next row.
    for (int r = 0; r < Rows; ++r) {
        setTabOrder(r == 0 ? static_cast<QWidget*>(famBookMark) : cmdClear[r - 1], txtBookmark[r]);
        setTabOrder(txtBookmark[r], cmdClear[r]);
    }
    setTabOrder(cmdClear[Rows - 1], cmdBookmark[1]);
    setTabOrder(cmdBookmark[1], cmdBookmark[0]);

    SetupScreen();
    // Sized after the rows are filled, so that a long section label widens the dialog.
    fixDialogSizeTwips(this, 7740, 5130);
    CenterForm(this);
}

// Every row gets its visibility set, because a child left alone would appear together with the
// dialog. A slot with a positive ID but no description counts as used and shows an empty field;
// "&Ok" drops it unless a description is typed.
int frmBookMark::SetupScreen() {
    int filled = 0;
    for (int r = 0; r < Rows; ++r) {
        // A section ID may be 0 or negative: a slot with a description is a bookmark too, or
        // "&Ok" would drop the row it never showed.
        const bool used = bookmarkIdValue(bookmarks()[r].id) > 0 || !bookmarks()[r].text.isEmpty();
        if (used) {
            FillRow(r);
            ++filled;
        }
        txtBookmark[r]->setVisible(used);
        lblSection[r]->setVisible(used);
        Label1[r]->setVisible(used);
        cmdClear[r]->setVisible(used);
    }
    if (filled == 0)
        ui().message(" There are no Bookmarks to edit/remove. Please add at least one.",
                     MsgIcon::Information);
    return filled;
}

// Ignores a row outside 0 to 8. Text already typed in the row is overwritten by what the slot
// holds.
void frmBookMark::FillRow(int r) {
    if (r < 0 || r >= Rows)
        return;
    txtBookmark[r]->setText(bookmarks()[r].text);
    txtBookmark[r]->setCursorPosition(0); // a long description shows its beginning
    lblSection[r]->setText(bookmarks()[r].section);
    Label1[r]->setText(bookmarks()[r].page);
    txtID[r]->setText(bookmarks()[r].id);
    // The row may have been unused or cleared before, with its controls hidden, so all four are
    // shown again.
    for (QWidget* control :
         {static_cast<QWidget*>(txtBookmark[r]), static_cast<QWidget*>(lblSection[r]),
          static_cast<QWidget*>(Label1[r]), static_cast<QWidget*>(cmdClear[r])})
        control->show();
    // A row added while the dialog is open may need a wider dialog (a longer section label).
    if (isVisible())
        fixDialogSizeTwips(this, 7740, 5130);
}

// The slot itself stays untouched until "&Ok". The emptied description is what marks the row for
// dropping there; the two labels stay visible but blank.
void frmBookMark::cmdClear_Click(int row) {
    txtBookmark[row]->clear();
    txtBookmark[row]->hide();
    cmdClear[row]->hide();
    lblSection[row]->clear();
    Label1[row]->clear();
    txtID[row]->clear();
}

void frmBookMark::cmdBookmark_Click(int index) {
    if (index == 1) {
        // Rows that were cleared or emptied are dropped; the others close up in their order.
        int j = 0;
        // Slot r is cleared before slot j is written, and j never passes r, so no slot already
        // rewritten is cleared again. The values come from the widgets, so clearing loses nothing.
        // With rows 0 to 2 filled and row 1 cleared, row 0 goes to slot 0 and row 2 to slot 1,
        // while slot 2 stays free.
        for (int r = 0; r < Rows; ++r) {
            bookmarks().clearSlot(r);
            if (!txtBookmark[r]->text().isEmpty()) {
                bookmarks()[j].text = txtBookmark[r]->text();
                bookmarks()[j].page = Label1[r]->text();
                bookmarks()[j].section = lblSection[r]->text();
                bookmarks()[j].id = QString::number(bookmarkIdValue(txtID[r]->text()));
                ++j;
            }
        }
        // CreateMenu counts on a table without gaps, so it must run after the rows have closed up.
        if (frmMain* main = frmMain::instance())
            main->CreateMenu();
        // Stored now, not only at exit, so that a run that ends abnormally keeps the edits.
        SettingsStore::save(bookmarks());
    }
    close();
}
