// The main window's layout in twips, and the two display menus of the page.
#include "reader/frmMain.h"

#include "mainwindow/NotePane.h"
#include "platform/Twips.h"
#include "reader/MainLayout.h"

#include <QAction>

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

void setTopTwips(QWidget* widget, double top) {
    widget->move(widget->x(), Twips::toPixelsY(top));
}

constexpr int FontSizes[5] = {10, 14, 17, 24, 30};

void copyDisplaySettings(const Preferences& s, TextBox* box) {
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

void frmMain::Form_Resize() {
    if (isMinimized())
        return;
    // The window never gets smaller than 1000 twips either way (the window's minimum size
    // says so to the window system as well).
    const QSize minimum = Twips::sizeToPixels(MinimumWindowTwips, MinimumWindowTwips);
    if (width() < minimum.width() || height() < minimum.height())
        resize(qMax(width(), minimum.width()), qMax(height(), minimum.height()));
    MainFormResize();
}

void frmMain::MainFormResize() {
    if (isMinimized())
        return;
    const QWidget* client = centralWidget();
    MainLayoutInput in;
    in.clientWidth = widthOf(client);
    in.clientHeight = heightOf(client);
    in.findFrameHeight = heightOf(famTextToLookFor);
    in.hiddenWidth = widthOf(famHidden);
    in.hiddenHeight = heightOf(famHidden);
    const MainLayout layout = computeMainLayout(in);

    // The bottom frames keep their left edges and sizes; only their tops follow the window.
    for (QWidget* frame : {static_cast<QWidget*>(famTextToLookFor), static_cast<QWidget*>(famMove),
                           static_cast<QWidget*>(famQuery), static_cast<QWidget*>(famGoTo)})
        setTopTwips(frame, layout.frameTop);
    apply(famHidden, layout.famHidden);
    // The note pane places the page text, the bar and the note box within itself; out of
    // sight, the note box and the bar are out of the tab order too, and stay bound.
    famHidden->arrange(m_preferences.noteHeight, m_preferences.viewNote);
}

void frmMain::mnuPara_Click(int index) {
    if (index < 1 || index > 10)
        return;
    for (int k = 1; k <= 10; ++k)
        mnuPara[k]->setChecked(false);
    m_preferences.paragraphsPerPage = std::int16_t(index);
    mnuPara[index]->setChecked(true);
    ApplyDisplaySettings();
}

void frmMain::mnuFont_Click(int index) {
    if (index < 0 || index > 4)
        return;
    for (int k = 0; k <= 4; ++k)
        mnuFont[k]->setChecked(false);
    m_preferences.fontSize = std::int16_t(FontSizes[index]);
    mnuFont[index]->setChecked(true);
    ApplyDisplaySettings();
}

void CopyDisplaySettingsToMainWindow() {
    frmMain* main = frmMain::instance();
    if (!main)
        return;
    copyDisplaySettings(main->preferences(), main->txtMain);
    copyDisplaySettings(main->preferences(), main->txtNote);
}

void ApplyDisplaySettings() {
    CopyDisplaySettingsToMainWindow();
    if (frmMain* main = frmMain::instance())
        main->WriteTextToScreen();
}
