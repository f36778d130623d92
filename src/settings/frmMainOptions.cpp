/*
 * Shows a single Options dialog; the QPointer clears when closing deletes it.
 */
#include "reader/frmMain.h"

#include "platform/WindowActivation.h"
#include "settings/frmOptions.h"

void frmMain::ShowOptions() {
    static QPointer<frmOptions> options;
    if (!options)
        options = new frmOptions(this);
    bringToFront(options);
}
