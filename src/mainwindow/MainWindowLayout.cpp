// The main window's layout and the display menus of the page. The layout keeps the window's
// arrangement in twips: the window is never smaller than 1000 twips either way; the four
// bottom frames keep their left edges and sizes and follow the window's bottom edge; the
// note pane fills the window above them and places the page text, the bar and the note box.
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QGroupBox>

namespace {
double widthOf(const QWidget* w) {
    return Twips::fromPixelsX(w->width());
}
double heightOf(const QWidget* w) {
    return Twips::fromPixelsY(w->height());
}

// Assigns what the layout computed; what it left out keeps its value.
void apply(QWidget* widget, const TwipsGeometry& g) {
    const QRect now = widget->geometry();
    const QRect next(g.left ? Twips::toPixelsX(*g.left) : now.x(),
                     g.top ? Twips::toPixelsY(*g.top) : now.y(),
                     g.width ? Twips::toPixelsX(*g.width) : now.width(),
                     g.height ? Twips::toPixelsY(*g.height) : now.height());
    if (next != now)
        widget->setGeometry(next);
}

constexpr int FontSizes[5] = {10, 14, 17, 24, 30};

void copyDisplayPreferences(const Preferences& s, TextBox* box) {
    QFont font = box->font();
    font.setBold(s.fontBold != 0);
    font.setPointSizeF(qMax<double>(1, s.fontSize));
    if (!s.fontName.isEmpty())
        font.setFamily(s.fontName);
    font.setItalic(s.fontItalic != 0);
    box->setFont(font);
    box->setColors(s.foreColor, s.backColor);
}
} // namespace

void MainWindow::layOut() {
    // Minimizing never changes the layout; restoring lays the window out again.
    if (isMinimized())
        return;
    // The window never gets smaller than 1000 twips either way (the window's minimum size
    // says so to the window system as well).
    const QSize minimum = Twips::sizeToPixels(MinimumWindowTwips, MinimumWindowTwips);
    if (width() < minimum.width() || height() < minimum.height())
        resize(qMax(width(), minimum.width()), qMax(height(), minimum.height()));

    placeBottomRow();
    const QWidget* client = centralWidget();
    MainLayoutInput in;
    in.clientWidth = widthOf(client);
    in.clientHeight = heightOf(client);
    // The bottom frames keep their left edges and sizes. Where the window is too narrow for
    // them (a large interface font on a small screen), a frame that would pass its right edge
    // starts a row of its own, below the others.
    QWidget* const frames[] = {m_findFrame, m_moveFrame, m_queryFrame, m_sectionFrame};
    const double designLefts[] = {0, 3570, 6720, 7920};
    const double rowHeight = heightOf(m_findFrame);
    int row[4] = {};
    double rowOrigin[4] = {};
    for (int i = 1; i < 4; ++i) {
        const double left = designLefts[i] * m_bottomRowGrowth;
        row[i] = row[i - 1];
        rowOrigin[i] = rowOrigin[i - 1];
        // At the design sizes the frames keep their places, whatever the width.
        if (m_bottomRowGrowth > 1 && left - rowOrigin[i] + widthOf(frames[i]) > in.clientWidth) {
            ++row[i];
            rowOrigin[i] = left;
        }
    }
    in.findFrameHeight = (row[3] + 1) * rowHeight + row[3] * LayoutMargin;
    in.hiddenWidth = widthOf(m_notePane);
    in.hiddenHeight = heightOf(m_notePane);
    const MainLayout layout = computeMainLayout(in);
    for (int i = 0; i < 4; ++i)
        frames[i]->move(Twips::toPixelsX(designLefts[i] * m_bottomRowGrowth - rowOrigin[i]),
                        Twips::toPixelsY(layout.frameTop + row[i] * (rowHeight + LayoutMargin)));
    apply(m_notePane, layout.famHidden);
    // The note pane places the page text, the bar and the note box within itself; out of
    // sight, the note box and the bar are out of the tab order too, and stay bound.
    m_notePane->arrange(m_preferences.noteHeight, m_preferences.viewNote);
}

void MainWindow::setSectionsPerPage(int sections) {
    for (QAction* action : m_sectionsPerPageActions)
        action->setChecked(false);
    m_preferences.paragraphsPerPage = std::int16_t(sections);
    m_sectionsPerPageActions[sections - 1]->setChecked(true);
    applyDisplaySettings();
}

void MainWindow::setFontSize(int index) {
    for (QAction* action : m_fontSizeActions)
        action->setChecked(false);
    m_preferences.fontSize = std::int16_t(FontSizes[index]);
    m_fontSizeActions[index]->setChecked(true);
    applyDisplaySettings();
}

// The page text box first, then the note box.
void MainWindow::copyDisplaySettings() {
    copyDisplayPreferences(m_preferences, m_page);
    copyDisplayPreferences(m_preferences, m_note);
}

void MainWindow::applyDisplaySettings() {
    copyDisplaySettings();
    m_session.redraw();
}

// The Options dialog's "&Ok": the page with the new preferences, and the sections per page
// checked where they are now.
void MainWindow::showPreferences() {
    m_session.followPreferences();
    applyDisplaySettings();
    for (int k = 1; k <= 10; ++k)
        m_sectionsPerPageActions[k - 1]->setChecked(k == m_preferences.paragraphsPerPage);
}
