/*
 * Lists the sections found by the wizard's search and turns the selected ones into finished
 * writings. It works directly on the wizard's datFeast, first walking it to fill the list and
 * later searching it again for each selected row. SectionIDs ties the two together: entry i holds
 * the ID of list row i. The result goes into FeastWritings, which the wizard examines after the
 * dialog closes.
 */
#include "feast/frmFeastSelect.h"

#include "app/CenterForm.h"
#include "app/Globals.h"
#include "book/BookError.h"
#include "book/Recordset.h"
#include "feast/FeastFile.h"
#include "feast/frmFeast.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

frmFeastSelect::frmFeastSelect(frmFeast* wizard)
    : QDialog(wizard, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_wizard(wizard) {
    setObjectName("frmFeastSelect");
    setWindowTitle("Select those Writtings for your Feast");
    setFont(wizard->font());
    setModal(true);
    setFixedSize(Twips::sizeToPixels(7800, 5010));

    famFeast = new QGroupBox("Click on those Writings you would like.", this);
    famFeast->setObjectName("famFeast");
    placeTwips(famFeast, 0, 105, 7770, 4335);
    lstFeast = new QListWidget(famFeast);
    lstFeast->setObjectName("lstFeast");
    // Each click switches one row on or off, so several can be chosen without holding a key.
    lstFeast->setSelectionMode(QAbstractItemView::MultiSelection);
    placeTwips(lstFeast, 120, 240, 7560, 3960);

    // The index is also the action passed to cmdFeastSelect_Click: 0 cancels and 1 accepts. Ok is
    // placed to the left of Cancel, so the tab order is set explicitly below.
    const char* const captions[2] = {"&Cancel", "&Ok"};
    for (int i = 0; i < 2; ++i) {
        cmdFeastSelect[i] = new QPushButton(captions[i], this);
        cmdFeastSelect[i]->setObjectName(QStringLiteral("cmdFeastSelect(%1)").arg(i));
        placeTwips(cmdFeastSelect[i], i == 1 ? 5250 : 6510, 4515, 1170, 435);
        connect(cmdFeastSelect[i], &QPushButton::clicked, this,
                [this, i] { cmdFeastSelect_Click(i); });
    }
    // Enter presses the focused button, elsewhere this one.
    cmdFeastSelect[1]->setDefault(true);
    setTabOrder(lstFeast, cmdFeastSelect[1]);
    setTabOrder(cmdFeastSelect[1], cmdFeastSelect[0]);

    CenterForm(this);
    SetupFeastSelect();
}

void frmFeastSelect::SetupFeastSelect() {
    Recordset& found = *m_wizard->datFeast;
    lstFeast->clear();
    SectionIDs.clear();
    try {
        // Needed because FindFeastWrittings leaves the record set on its last record.
        found.moveFirst();
        int n = 0;
        while (!found.eof()) {
            lstFeast->addItem(feastHeaderLine(found.field("page"), found.field("body")));
            SectionIDs.push_back(found.field("ID").toLongLong());
            found.moveNext();
            ++n;
            if (n == MaxRows) {
                setWindowTitle("Only 500 headers can be shown");
                break;
            }
        }
    } catch (const BookError& e) {
        ui().message(e.description(), MsgIcon::Exclamation);
    }
}

void frmFeastSelect::cmdFeastSelect_Click(int index) {
    // Cleared before anything else, so cancelling also discards writings from an earlier visit.
    // With rows 0 and 2 selected, the list ends as the placeholder followed by two writings, in
    // row order.
    FeastWritings = QStringList{QString()};
    if (index == 0) {
        done(QDialog::Rejected);
        return;
    }
    if (lstFeast->selectedItems().isEmpty()) {
        ui().message("Please select at least one item please.", MsgIcon::Information);
        return;
    }
    Recordset& found = *m_wizard->datFeast;
    const QString community = m_wizard->txtCommunityName->text();
    const QString feast = m_wizard->cmbFeastname->currentText();
    try {
        for (int row = 0; row < lstFeast->count(); ++row) {
            if (!lstFeast->item(row)->isSelected())
                continue;
            // The record set has moved since the list was filled, so the record is looked up by
            // its ID and not by position.
            found.findFirst(QStringLiteral("ID = ") + QString::number(SectionIDs[size_t(row)]));
            if (found.noMatch())
                continue;
            FeastWritings.append(assembleWriting(community, feast, found.field("roman"),
                                                 found.field("body"), found.field("page")));
        }
    } catch (const BookError& e) {
        // The list must not hold half an assembly: the wizard then stays on its step.
        FeastWritings = QStringList{QString()};
        ui().message(e.description(), MsgIcon::Exclamation);
    }
    // Also reached after an error; the wizard goes by the contents of FeastWritings, not by this
    // result.
    done(QDialog::Accepted);
}

// Escape and the window's close button arrive here, and are treated as Cancel so that
// FeastWritings is reset too. That path ends in done(), which does not call reject() again.
void frmFeastSelect::reject() {
    cmdFeastSelect_Click(0);
}
