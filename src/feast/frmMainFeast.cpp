#include "feast/frmFeast.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"

void frmMain::ShowFeastWizard() {
    // One wizard at a time: a second opening only brings it to the front.
    if (frmFeast* open = frmFeast::instance()) {
        bringToFront(open);
        return;
    }
    auto* wizard = new frmFeast(this);
    wizard->show();
    wizard->raise();
    wizard->activateWindow();
}
