#pragma once
// What the finding windows share: their fixed dialog frame and size.
#include <Qt>

class QWidget;

// A fixed dialog border without minimise and maximise buttons.
Qt::WindowFlags fixedDialogFlags();

// Gives a window its design size in twips, grown where its layout needs more, and fixes it.
void setFixedTwipsSize(QWidget* window, double width, double height);
