/*
 * Holds the main window's output commands: print, export, temporary window and copy. Print and
 * export read the page from txtMain, so they put out what the box shows at that moment, and both
 * stop when the reader cancels the dialog. ShowTempWindow passes no text on, as the new window
 * fetches the page itself.
 */
#include "reader/frmMain.h"

#include "book/FileExists.h"
#include "output/CopyText.h"
#include "output/ExportFile.h"
#include "output/Printing.h"
#include "output/TextFile.h"
#include "output/frmTempWindow.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"

void frmMain::PrintCurrentPage() {
    // A cancelled dialog or a failing printer ends the action without a word.
    try {
        if (!ShowPrintDialog())
            return;
        const QString attribution =
            QStringLiteral("Orrindel p.") + book().field(QStringLiteral("page")).toString();
        PrintText(txtMain->text() + QStringLiteral("\r\n\r\n") + attribution);
    } catch (...) {
    }
}

void frmMain::ExportText() {
    try {
        const std::optional<QString> path =
            ui().saveAs(QStringLiteral("Text File (*.txt)|*.txt"), QStringLiteral("c:\\"),
                        QStringLiteral("Save current page as text"));
        if (!path || path->isEmpty())
            return;
        if (FileExists(*path) &&
            ui().message(QStringLiteral("File Exists. Overwrite it?"), MsgIcon::Question,
                         MsgButtons::YesNo) == MsgAnswer::No)
            return;
        // The window title serves as the caption, so the file's first line is whatever the title
        // bar says.
        writeTextFile(*path, exportedPageBytes(windowTitle(), txtMain->text(), txtNote->text()));
    } catch (...) {
    }
}

void frmMain::ShowTempWindow() {
    // Static, so one window is shared by every call; the QPointer turns null when the window
    // closes and deletes itself.
    static QPointer<frmTempWindow> tempWindow;
    if (tempWindow) {
        // Gone at once, so the new window is the only one even before events run.
        tempWindow->close();
        delete tempWindow.data();
    }
    tempWindow = new frmTempWindow(this);
    bringToFront(tempWindow);
}

void frmMain::CopyMainSelection() {
    CopySelectionToClipboard(*txtMain);
}
