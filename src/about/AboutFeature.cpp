#include "about/AboutFeature.h"

#include "about/AboutBox.h"
#include "platform/WindowActivation.h"

#include <QWidget>

AboutFeature::AboutFeature(QWidget* parent) : QObject(parent), m_parent(parent) {}

void AboutFeature::showAbout() {
    if (!m_box)
        m_box = new AboutBox(m_parent);
    bringToFront(m_box);
}
