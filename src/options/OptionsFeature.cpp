/*
 * Shows the Options dialog on request and builds a new one only when none is alive, which the
 * QPointer tells.
 */
#include "options/OptionsFeature.h"

#include "options/OptionsDialog.h"
#include "platform/WindowActivation.h"

OptionsFeature::OptionsFeature(ReaderPreferences& preferences, Ui& ui, QWidget* parent)
    : QObject(parent), m_preferences(preferences), m_ui(ui), m_parent(parent) {}

void OptionsFeature::showOptions() {
    if (!m_dialog)
        m_dialog = new OptionsDialog(m_preferences, m_ui, m_parent);
    bringToFront(m_dialog);
}
