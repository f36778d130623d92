/*
 * Carries out the output commands for the page being read: each takes its text from m_reading at
 * the moment it is called and hands it to the printer, a file, the clipboard or a temporary
 * window. Printing and exporting ask the reader first and stop at a cancel before anything is put
 * out. The temporary window outlives the call that made it, so it is held by a pointer that clears
 * itself when the window is destroyed.
 */
#include "output/OutputFeature.h"

#include "book/FileExists.h"
#include "book/Recordset.h"
#include "output/CopyText.h"
#include "output/ExportFile.h"
#include "output/Printing.h"
#include "output/TempWindow.h"
#include "output/TextFile.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/PageText.h"
#include "reading/ReadingPosition.h"

// The reading, preferences, printer and Ui are held by reference, so they must outlive this
// object.
OutputFeature::OutputFeature(ReadingPosition& reading, const Preferences& preferences,
                             PagePrinter& printer, Ui& ui, QWidget* parent)
    : QObject(parent), m_reading(reading), m_preferences(preferences), m_printer(printer), m_ui(ui),
      m_parent(parent) {}

void OutputFeature::printPage() {
    // A cancelled dialog or a failing printer ends the action without a word.
    try {
        if (!m_printer.choose())
            return;
        const QString attribution = pageAttribution(m_reading.book().field(QStringLiteral("page")));
        m_printer.print({m_reading.pageText() + QStringLiteral("\r\n\r\n") + attribution});
    } catch (...) {
    }
}

void OutputFeature::exportPage() {
    try {
        const std::optional<QString> path = m_ui.saveAs(
            tr("Text File (*.txt)|*.txt"), QStringLiteral("c:\\"), tr("Save current page as text"));
        if (!path || path->isEmpty())
            return;
        // Only the answer No stops the export; after that writeTextFile replaces the old file, and
        // tells the reader itself when the write fails.
        if (FileExists(*path) && m_ui.message(tr("File Exists. Overwrite it?"), MsgIcon::Question,
                                              MsgButtons::YesNo) == MsgAnswer::No)
            return;
        writeTextFile(
            *path,
            exportedPageBytes(m_reading.caption(), m_reading.pageText(), m_reading.noteText()),
            m_ui);
    } catch (...) {
    }
}

void OutputFeature::copySelection() {
    copySelectionToClipboard(m_reading.pageSelection(), m_ui);
}

void OutputFeature::copySelectionWithReference() {
    // The length is tested before the reference is added: one character plus CR LF would already
    // count three and pass the copy rule.
    const QString selection = m_reading.pageSelection();
    // Too short a selection gets the copy's own request to highlight some text.
    copySelectionToClipboard(selection.size() > 1 ? selection + QStringLiteral("\r\n") +
                                                        m_reading.selectionReference()
                                                  : selection,
                             m_ui);
}

void OutputFeature::showTempWindow() {
    // Null before the first window, and again once a window the reader closed has been deleted.
    if (m_tempWindow) {
        // Gone at once, so the new window is the only one even before events run.
        m_tempWindow->close();
        delete m_tempWindow.data();
    }
    m_tempWindow = new TempWindow(m_reading.pageText(), m_preferences, m_ui, m_parent);
    bringToFront(m_tempWindow);
}
