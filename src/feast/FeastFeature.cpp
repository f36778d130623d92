/*
 * Creates the Feast wizard on demand and otherwise brings the existing one forward; the guarded
 * pointer turns null when a closed wizard is deleted. The wizard fills this object's list of
 * writings directly, so the list must outlive it.
 */
#include "feast/FeastFeature.h"

#include "feast/FeastWizard.h"
#include "platform/WindowActivation.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

FeastFeature::FeastFeature(ReaderPreferences& preferences, std::function<BookDatabase*()> database,
                           PagePrinter& printer, Ui& ui, QWidget* parent)
    : QObject(parent), m_preferences(preferences), m_database(std::move(database)),
      m_printer(printer), m_ui(ui), m_parent(parent) {}

void FeastFeature::showWizard() {
    if (!m_wizard) {
        // The day is fixed at creation; a wizard left open past midnight keeps its preselected
        // Feast.
        const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
        m_wizard = new FeastWizard(m_preferences, m_writings, m_database ? m_database() : nullptr,
                                   m_printer, m_ui, today, m_parent);
        // Stored at once, so that the next run offers it even if this one ends abnormally.
        connect(m_wizard, &FeastWizard::communityNameChanged, this,
                [this] { SettingsStore::saveCommunityName(m_preferences.values().communityName); });
    }
    bringToFront(m_wizard);
}
