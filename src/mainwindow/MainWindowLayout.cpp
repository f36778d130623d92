// The display menus of the page and the note pane's part of the layout.
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "platform/InterfaceFont.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QLayout>

namespace {
constexpr int FontSizes[5] = {10, 14, 17, 24, 30};

// The display preferences over the given font, to a box.
void copyDisplayPreferences(const Preferences& s, QFont font, TextBox* box) {
    font.setBold(s.font.bold());
    font.setPointSizeF(qMax<double>(1, s.font.pointSize()));
    if (!s.font.family().isEmpty())
        font.setFamily(s.font.family());
    font.setItalic(s.font.italic());
    box->setFont(font);
    box->setColors(s.foreColor, s.backColor);
}
} // namespace

void MainWindow::layOut() {
    // Minimizing never changes the layout; restoring lays the window out again.
    if (isMinimized())
        return;
    QLayout* client = centralWidget()->layout();
    client->invalidate();
    client->activate();
    // The note pane places the page text, the bar and the note box within itself; out of
    // sight, the note box and the bar are out of the tab order too, and stay bound.
    m_notePane->arrange(m_preferences.values().noteHeight, m_preferences.values().viewNote);
}

void MainWindow::setSectionsPerPage(int sections) {
    Preferences preferences = m_preferences.values();
    preferences.paragraphsPerPage = sections;
    m_preferences.set(preferences);
}

void MainWindow::checkSectionsPerPage() {
    for (int k = 1; k <= 10; ++k)
        m_sectionsPerPageActions[k - 1]->setChecked(k == m_preferences.values().paragraphsPerPage);
}

void MainWindow::setFontSize(int index) {
    for (QAction* action : m_fontSizeActions)
        action->setChecked(false);
    m_fontSizeActions[index]->setChecked(true);
    Preferences preferences = m_preferences.values();
    preferences.font.setPointSize(FontSizes[index]);
    m_preferences.set(preferences);
}

// The page text box first, then the note box. The page's own face, the interface font at 9.75
// points, is not given to the box before the preferences are: a text box lays its text out
// again in every font it is given, and loads that font to do it.
void MainWindow::copyDisplaySettings() {
    copyDisplayPreferences(m_preferences.values(), interfaceFont(9.75), m_page);
    copyDisplayPreferences(m_preferences.values(), m_note->font(), m_note);
}

void MainWindow::applyDisplaySettings() {
    copyDisplaySettings();
    m_session.redraw();
}

// The display preferences were set (the Options dialog's "&Ok", the display menus): the page
// with them, and the sections per page checked where they are now.
void MainWindow::showPreferences() {
    m_session.followPreferences();
    applyDisplaySettings();
    checkSectionsPerPage();
}
