/*
 * Keeps one About box alive; closing deletes it and clears the guarded pointer, so the next call
 * builds another.
 */
#include "about/AboutFeature.h"

#include "about/AboutBox.h"
#include "platform/WindowActivation.h"

#include <QWidget>

AboutFeature::AboutFeature(Ui& ui, QWidget* parent) : QObject(parent), m_ui(ui), m_parent(parent) {}

void AboutFeature::showAbout() {
    if (!m_box)
        m_box = new AboutBox(m_ui, m_parent);
    bringToFront(m_box);
}
