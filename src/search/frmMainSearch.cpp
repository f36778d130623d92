// The main window's finding tools: find in the text, the query buttons, the section combo and
// the windows of the headers index and the go-to-page dialog.
#include "reader/frmMain.h"

#include "search/SearchFeature.h"

void frmMain::cmdFind_Click(int index) {
    static const FindStep steps[4] = {FindStep::Next, FindStep::Previous, FindStep::First,
                                      FindStep::Last};
    if (index < 0 || index > 3)
        return;
    m_session.find(steps[index],
                   optFind[0]->isChecked() ? FindMatch::WholeWord : FindMatch::AnyPart,
                   txtMain->selStart());
}

void frmMain::txtFind_KeyDown(int keyCode) {
    if (keyCode == 13)
        cmdFind_Click(0);
    txtMain->setSelLength(0);
}

void frmMain::cmdQuery_Click(int index) {
    if (index == 0) {
        m_search->showQuery();
        return;
    }
    if (index == 1)
        m_session.returnToWholeBook();
}

void frmMain::cmbGoto_Click() {
    m_session.goToWriting(cmbGoto->currentText());
}

void frmMain::cmdGoTo_Click() {
    ShowHeaders();
}

void frmMain::ShowHeaders() {
    m_search->showHeaders();
}

void frmMain::ShowGoto() {
    m_search->showGoto();
}
