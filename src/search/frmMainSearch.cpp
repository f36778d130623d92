// The main window's finding tools: find in the text, the query buttons, the section combo and
// the windows of the headers index and the go-to-page dialog.
#include "reader/frmMain.h"

#include "app/Globals.h"
#include "platform/Ui.h"
#include "reading/SearchText.h"
#include "search/frmGoto.h"
#include "search/frmHeaders.h"
#include "search/frmQuery.h"

void frmMain::cmdFind_Click(int index) {
    txtFind->setText(trimBlanks(txtFind->text()));
    if (optFind[0]->isChecked())
        txtFind->setText(QLatin1Char(' ') + txtFind->text() + QLatin1Char(' '));
    const QString text = txtFind->text();
    if (trimBlanks(text).isEmpty()) {
        ui().message("Please enter some text to first look for.", MsgIcon::Information);
        return;
    }
    try {
        const Recordset::Bookmark saved = book().bookmark();
        txtMain->setFocus();
        const QString criteria = findCriteria(text);
        switch (index) {
        case 0:
            if (SearchCurrentTxtBox(text))
                return;
            book().findNext(criteria);
            break;
        case 1:
            book().findPrevious(criteria);
            break;
        case 2:
            book().findFirst(criteria);
            break;
        case 3:
            book().findLast(criteria);
            break;
        default:
            return;
        }
        if (book().noMatch()) {
            book().setBookmark(saved);
            ui().message("There were no more paragraphs found containing your search text.",
                         MsgIcon::Information);
            return;
        }
        const int position = int(txtMain->text().indexOf(text, 0, Qt::CaseInsensitive));
        if (position >= 0) {
            txtMain->setFocus();
            txtMain->select(position, int(text.size()));
        }
    } catch (const std::exception& e) {
        ui().message(QString::fromStdString(e.what()), MsgIcon::None);
    }
}

bool frmMain::SearchCurrentTxtBox(const QString& locate) {
    if (txtMain->selStart() < 1)
        return false;
    // 1-based start: when the selection is the previous match, its last character, so the
    // next match may begin there.
    const int start = txtMain->selStart() + int(locate.size());
    const int found = int(txtMain->text().indexOf(locate, start - 1, Qt::CaseInsensitive));
    if (found < 0)
        return false;
    txtMain->select(found, int(locate.size()));
    txtMain->setFocus();
    return true;
}

void frmMain::txtFind_KeyDown(int keyCode) {
    if (keyCode == 13)
        cmdFind_Click(0);
    txtMain->setSelLength(0);
}

void frmMain::cmdQuery_Click(int index) {
    if (index == 0) {
        frmQuery::showQuery();
        return;
    }
    if (index == 1)
        ReturnToWholeBook();
}

void frmMain::cmbGoto_Click() {
    if (IgnoreSectionClick)
        return;
    if (QueryActive) {
        ui().message("You can't use this tool in a query. Press the UnQuery button if need be.",
                     MsgIcon::Exclamation);
        return;
    }
    try {
        book().findFirst(romanCriteria(cmbGoto->currentText()));
    } catch (const std::exception& e) {
        ui().message(QString::fromStdString(e.what()), MsgIcon::None);
    }
}

void frmMain::cmdGoTo_Click() {
    ShowHeaders();
}

void frmMain::ShowHeaders() {
    frmHeaders::showFresh();
}

void frmMain::ShowGoto() {
    frmGoto::showGoto();
}
