/*
 * Computes the main window's geometry from plain numbers, touching no widgets. It works from the
 * outside in: the pane's size first, then the page text within it, then the bar and note box
 * below. A size that would be negative stays empty, and later steps use the current size from the
 * input instead.
 */
#include "reader/MainLayout.h"

namespace {
// Zero is a valid size and is kept.
std::optional<double> size(double value) {
    if (value < 0)
        return std::nullopt;
    return value;
}
} // namespace

MainLayout computeMainLayout(const MainLayoutInput& in) {
    MainLayout out;
    out.frameTop = in.clientHeight - in.findFrameHeight - LayoutMargin;

    out.famHidden.left = 0;
    out.famHidden.top = 0;
    out.famHidden.width = size(in.clientWidth);
    // Leaves one margin between the pane and the bottom frames, and one below them.
    out.famHidden.height = size(in.clientHeight - in.findFrameHeight - 2 * LayoutMargin);
    const double hiddenWidth = out.famHidden.width.value_or(in.hiddenWidth);
    const double hiddenHeight = out.famHidden.height.value_or(in.hiddenHeight);

    const double mainTop = 3 * LayoutMargin;
    out.txtMain.left = LayoutMargin;
    out.txtMain.width = size(hiddenWidth - 2 * LayoutMargin);
    out.txtMain.top = mainTop;
    const double mainWidth = out.txtMain.width.value_or(in.mainWidth);

    out.txtNote.height = size(in.noteHeight);
    if (in.viewNote) {
        const double noteHeight = out.txtNote.height.value_or(in.noteBoxHeight);
        // Of the 4.5 margins taken off, 3 lie above the text and 1.5 remain below the note box.
        out.txtMain.height = size(hiddenHeight - 1.5 * mainTop - noteHeight - in.barHeight);
        const double mainHeight = out.txtMain.height.value_or(in.mainHeight);
        out.txtNote.left = LayoutMargin;
        out.txtNote.width = mainWidth;
        out.txtNote.top = mainTop + mainHeight + in.barHeight;
        out.cmdBar.left = LayoutMargin;
        out.cmdBar.width = mainWidth;
        out.cmdBar.top = *out.txtNote.top - in.barHeight;
    } else {
        out.txtMain.height = size(hiddenHeight - 1.5 * mainTop);
        // Only the left edge moves; width and top stay empty.
        out.txtNote.left = NoteHiddenLeft;
        out.cmdBar.left = NoteHiddenLeft;
    }
    return out;
}
