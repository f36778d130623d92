#include "bookmarks/EditBookmarksDialog.h"

#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/InterfaceFont.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "settings/Bookmarks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Grid columns: section, gap, page, gap, description, gap, Clear. The widths and gaps are the
// design's (lefts 105, 945, 1680, 6720); a column grows rather than clip its text.
enum Column { SectionColumn = 0, PageColumn = 2, DescriptionColumn = 4, ClearColumn = 6 };
constexpr double ColumnTwips[7] = {750, 90, 675, 60, 4900, 140, 750};
constexpr double RowTwips = 420; // row pitch; boxes and buttons are 330 high
constexpr double BoxTwips = 330;
constexpr double DialogWidth = 7740, DialogHeight = 5130;
} // namespace

EditBookmarksDialog::EditBookmarksDialog(Bookmarks& bookmarks, Ui& ui, QWidget* parent)
    : QDialog(parent), m_bookmarks(bookmarks), m_ui(ui) {
    setObjectName("frmBookMark");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle(tr("Bookmarks"));
    // One of the program's windows: activating it closes the Options dialog, for example.
    markProgramWindow(this);

    m_frame = new QGroupBox(tr("Edit/Remove your bookmark"), this);
    m_frame->setObjectName("famBookMark");
    m_frame->setAutoFillBackground(true);
    // The grey is the program's, so the text on it is too: readable under a dark palette.
    QPalette grey = m_frame->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    m_frame->setPalette(grey);
    buildRows();

    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName("cmdBookmark(0)");
    m_cancel->setAccessibleName(tr("Cancel"));
    m_ok = new QPushButton(tr("&Ok"), this);
    m_ok->setObjectName("cmdBookmark(1)");
    m_ok->setAccessibleName(tr("Ok"));
    m_ok->setDefault(true);
    for (QPushButton* button : {m_cancel, m_ok})
        atLeastTwips(button, 1095, 375);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ok, &QPushButton::clicked, this, &EditBookmarksDialog::writeRowsBack);

    // The rows' frame above, Ok and Cancel at the bottom right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addStretch();
    layout->addLayout(buttons);

    for (int r = 0; r < Rows; ++r) {
        setTabOrder(r == 0 ? static_cast<QWidget*>(m_frame) : m_rows[r - 1].clear,
                    m_rows[r].description);
        setTabOrder(m_rows[r].description, m_rows[r].clear);
    }
    setTabOrder(m_rows[Rows - 1].clear, m_ok);
    setTabOrder(m_ok, m_cancel);

    if (showStoredRows() == 0)
        m_ui.message(tr(" There are no Bookmarks to edit/remove. Please add at least one."),
                     MsgIcon::Information);
    // Sized after the rows are filled, so that a long section label widens the dialog.
    fitSize();
    CenterForm(this);
}

void EditBookmarksDialog::buildRows() {
    auto* grid = new QGridLayout(m_frame);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const int inset = Twips::toPixelsX(105);
    grid->setContentsMargins(inset, Twips::toPixelsY(60), inset, Twips::toPixelsY(90));
    for (int c = 0; c < 7; ++c)
        grid->setColumnMinimumWidth(c, Twips::toPixelsX(ColumnTwips[c]));
    grid->setColumnStretch(DescriptionColumn, 1);

    const QString headings[3] = {tr("Section"), tr("Page"), tr("Description:")};
    const int headingColumns[3] = {SectionColumn, PageColumn, DescriptionColumn};
    for (int i = 0; i < 3; ++i) {
        m_headings[i] = new QLabel(headings[i], m_frame);
        m_headings[i]->setObjectName(indexed("lblTitleSection", i));
        grid->addWidget(m_headings[i], 0, headingColumns[i], Qt::AlignLeft | Qt::AlignBottom);
    }
    grid->setRowMinimumHeight(0, Twips::toPixelsY(210));

    QFont sectionFont = interfaceFont(8.25);
    sectionFont.setBold(true);
    for (int r = 0; r < Rows; ++r) {
        const int row = r + 1;
        grid->setRowMinimumHeight(row, Twips::toPixelsY(RowTwips));

        m_rows[r].section = new QLabel(m_frame);
        m_rows[r].section->setObjectName(indexed("lblSection", r));
        m_rows[r].section->setFont(sectionFont);
        QPalette red = m_rows[r].section->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        m_rows[r].section->setPalette(red);
        grid->addWidget(m_rows[r].section, row, SectionColumn, Qt::AlignLeft | Qt::AlignVCenter);

        m_rows[r].page = new QLabel(m_frame);
        m_rows[r].page->setObjectName(indexed("Label1", r));
        grid->addWidget(m_rows[r].page, row, PageColumn, Qt::AlignLeft | Qt::AlignVCenter);

        m_rows[r].description = new QLineEdit(m_frame);
        m_rows[r].description->setObjectName(indexed("txtBookmark", r));
        m_rows[r].description->setAccessibleName(tr("Description of bookmark %1").arg(r + 1));
        atLeastTwips(m_rows[r].description, ColumnTwips[DescriptionColumn], BoxTwips);
        grid->addWidget(m_rows[r].description, row, DescriptionColumn, Qt::AlignVCenter);

        m_rows[r].clear = new QPushButton(tr("Clear"), m_frame);
        m_rows[r].clear->setObjectName(indexed("cmdClear", r));
        m_rows[r].clear->setAccessibleName(tr("Clear bookmark %1").arg(r + 1));
        atLeastTwips(m_rows[r].clear, ColumnTwips[ClearColumn], BoxTwips);
        grid->addWidget(m_rows[r].clear, row, ClearColumn, Qt::AlignVCenter);
        connect(m_rows[r].clear, &QPushButton::clicked, this, [this, r] { clearRow(r); });
    }

    // Invisible: rows 0 to 8 carry their section ID, the last three none.
    for (int i = 0; i < IdLabels; ++i) {
        auto* id = new QLabel(this);
        id->setObjectName(indexed("txtID", i));
        id->hide();
        if (i < Rows)
            m_rows[i].id = id;
    }
}

void EditBookmarksDialog::fitSize() {
    fixDialogSizeTwips(this, DialogWidth, DialogHeight);
}

int EditBookmarksDialog::showStoredRows() {
    int filled = 0;
    for (int r = 0; r < Rows; ++r) {
        // A section ID may be 0 or negative: a slot with a description is a bookmark too, or
        // "&Ok" would drop the row it never showed.
        const Bookmark& b = m_bookmarks[r];
        const bool used = b.id.value_or(0) > 0 || !b.text.isEmpty();
        if (used) {
            showRow(r);
            ++filled;
        }
        for (QWidget* control :
             {static_cast<QWidget*>(m_rows[r].description),
              static_cast<QWidget*>(m_rows[r].section), static_cast<QWidget*>(m_rows[r].page),
              static_cast<QWidget*>(m_rows[r].clear)})
            control->setVisible(used);
    }
    return filled;
}

void EditBookmarksDialog::showRow(int r) {
    if (r < 0 || r >= Rows)
        return;
    const Bookmark& b = m_bookmarks[r];
    m_rows[r].description->setText(b.text);
    m_rows[r].description->setCursorPosition(0); // a long description shows its beginning
    m_rows[r].section->setText(b.section);
    m_rows[r].page->setText(b.page);
    m_rows[r].id->setText(b.id ? QString::number(*b.id) : QString());
    m_rows[r].sectionId = b.id;
    m_rows[r].cleared = b.cleared;
    for (QWidget* control :
         {static_cast<QWidget*>(m_rows[r].description), static_cast<QWidget*>(m_rows[r].section),
          static_cast<QWidget*>(m_rows[r].page), static_cast<QWidget*>(m_rows[r].clear)})
        control->show();
    // A row added while the dialog is open may need a wider dialog (a longer section label).
    if (isVisible())
        fitSize();
}

void EditBookmarksDialog::clearRow(int row) {
    m_rows[row].description->clear();
    m_rows[row].description->hide();
    m_rows[row].clear->hide();
    m_rows[row].section->clear();
    m_rows[row].page->clear();
    m_rows[row].id->clear();
    m_rows[row].sectionId.reset();
}

void EditBookmarksDialog::writeRowsBack() {
    // Rows that were cleared or emptied are dropped; the others close up in their order.
    int j = 0;
    for (int r = 0; r < Rows; ++r) {
        m_bookmarks.clearSlot(r);
        if (!m_rows[r].description->text().isEmpty()) {
            const Row& row = m_rows[r];
            Bookmark& b = m_bookmarks[j];
            b.text = row.description->text();
            b.page = row.page->text();
            b.section = row.section->text();
            // A described row whose ID was never a number keeps the ID 0.
            b.cleared = !row.sectionId && row.cleared;
            b.id = b.cleared ? std::nullopt : std::optional<qint64>(row.sectionId.value_or(0));
            ++j;
        }
    }
    emit bookmarksChanged();
    close();
}
