#pragma once
// The frame and size of the program's dialogs: a fixed border, and the design size in twips,
// grown only where the platform's fonts need more room, so that nothing clips.
#include <Qt>

class QWidget;

// A fixed dialog border without minimise and maximise buttons.
Qt::WindowFlags fixedDialogFlags();

// Fixes a window at its design size, or larger where its layout or its title needs it; a later
// change of title fits it again.
void fixDialogSizeTwips(QWidget* window, double width, double height);

// The width a window needs for its whole title in the title bar.
int titleBarWidth(const QWidget* window);

// Buttons that share one width: the design width, or what the widest caption needs with the
// style's margins.
template <typename T> class QList;
class QPushButton;
// The width a button's caption needs inside the style's margins and frame.
int captionWidth(const QPushButton* button);

void giveButtonsOneWidth(const QList<QPushButton*>& buttons, double designWidth);

// A control at least its design size and never smaller than its content needs. A button keeps
// its design width exactly unless its caption needs more; a width of 0 leaves the width alone.
void atLeastTwips(QWidget* widget, double width, double height);
