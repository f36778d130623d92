/*
 * Shows the sections of a finished search and turns the marked rows into writings in the caller's
 * list. Filling the list also records each row's section ID, and "&Ok" uses those IDs to move the
 * same recordset back to each marked section and read its fields. The wizard judges the outcome by
 * whether the writings list is empty, not by the dialog's result code, so cancelling and failing
 * both empty it. The recordset and the list are held by reference and must outlive the dialog.
 */
#include "feast/FeastSelectDialog.h"

#include "book/BookError.h"
#include "book/Recordset.h"
#include "feast/FeastFile.h"
#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"
#include "platform/Ui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FeastSelectDialog::FeastSelectDialog(Recordset& found, const QString& communityName,
                                     const QString& feastName, QStringList& writings, Ui& ui,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_found(found), m_communityName(communityName), m_feastName(feastName), m_writings(writings),
      m_ui(ui) {
    setObjectName("frmFeastSelect");
    setWindowTitle(tr("Select those Writtings for your Feast"));
    // A dialog is a window and does not inherit its parent's font by itself. It is set before the
    // controls are built and sized.
    if (parent)
        setFont(parent->font());
    setModal(true);

    m_frame = new QGroupBox(tr("Click on those Writings you would like."), this);
    m_frame->setObjectName("famFeast");
    m_list = new QListWidget(m_frame);
    m_list->setObjectName("lstFeast");
    m_list->setAccessibleName(tr("Writings found"));
    // Each click marks or unmarks one row and leaves the others alone, with no Ctrl key needed.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setMinimumSize(Twips::sizeToPixels(7560, 3960));
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(Twips::toPixelsX(120), 0, Twips::toPixelsX(90),
                                    Twips::toPixelsY(135));
    frameLayout->addWidget(m_list);

    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName("cmdFeastSelect(0)");
    m_cancel->setAccessibleName(tr("Cancel"));
    m_ok = new QPushButton(tr("&Ok"), this);
    m_ok->setObjectName("cmdFeastSelect(1)");
    m_ok->setAccessibleName(tr("Ok"));
    // Enter presses the focused button, elsewhere this one.
    m_ok->setDefault(true);
    for (QPushButton* button : {m_cancel, m_ok})
        atLeastTwips(button, 1170, 435);
    connect(m_cancel, &QPushButton::clicked, this, &FeastSelectDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &FeastSelectDialog::assembleChosen);

    // The list's frame across the window, Ok and Cancel below it at the right.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Twips::toPixelsX(90));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addSpacing(Twips::toPixelsX(120));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Twips::toPixelsY(105), Twips::toPixelsX(30),
                               Twips::toPixelsY(60));
    layout->setSpacing(Twips::toPixelsY(75));
    layout->addWidget(m_frame, 1);
    layout->addLayout(buttons);

    setTabOrder(m_list, m_ok);
    setTabOrder(m_ok, m_cancel);

    fixDialogSizeTwips(this, 7800, 5010);
    CenterForm(this);
    listSections();
}

void FeastSelectDialog::listSections() {
    m_list->clear();
    m_sectionIds.clear();
    try {
        // The wizard leaves the recordset on its last section after counting, so the walk has to
        // go back to the start.
        m_found.moveFirst();
        int n = 0;
        while (!m_found.eof()) {
            m_list->addItem(feastHeaderLine(m_found.field("page"), m_found.field("body")));
            // Added in step with the list rows, so that the row number later finds the ID.
            m_sectionIds.push_back(m_found.field("ID").toLongLong());
            m_found.moveNext();
            ++n;
            // Tested after the row is added: section 500 is still listed, and the walk ends there.
            if (n == MaxRows) {
                setWindowTitle(tr("Only 500 headers can be shown"));
                break;
            }
        }
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::Exclamation);
    }
}

void FeastSelectDialog::assembleChosen() {
    // Emptied before anything else, so that a second pass through the wizard does not append to
    // the writings of the first.
    m_writings.clear();
    if (m_list->selectedItems().isEmpty()) {
        m_ui.message(tr("Please select at least one item please."), MsgIcon::Information);
        // The dialog stays open for another try, as done is not called.
        return;
    }
    try {
        // Going by row number keeps the writings in the order of the list, whatever order they
        // were clicked in, and gives the index into m_sectionIds.
        for (int row = 0; row < m_list->count(); ++row) {
            if (!m_list->item(row)->isSelected())
                continue;
            m_found.findFirst(QStringLiteral("ID = ") + QString::number(m_sectionIds[size_t(row)]));
            // A section that is no longer found is left out, and the others are still assembled.
            if (m_found.noMatch())
                continue;
            m_writings.append(assembleWriting(m_communityName, m_feastName, m_found.field("roman"),
                                              m_found.field("body"), m_found.field("page")));
        }
    } catch (const BookError& e) {
        // The list must not hold half an assembly: the wizard then stays on its step.
        m_writings.clear();
        m_ui.message(e.description(), MsgIcon::Exclamation);
    }
    // Reached after an error as well; the emptied list then tells the wizard not to go on.
    done(QDialog::Accepted);
}

// Without the clearing, writings from an earlier pass would still be in the list and the wizard
// would move on to step 5 despite the cancel.
void FeastSelectDialog::reject() {
    m_writings.clear();
    done(QDialog::Rejected);
}
