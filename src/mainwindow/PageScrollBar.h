#pragma once
// The page scroll bar: a scroll bar whose repeat, while the mouse button is held on an arrow or
// the trough, can be ended when the change it makes is refused.
#include <QScrollBar>

class PageScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Ends the repeat of the click being held; the click's own change stands.
    void stopRepeat() { setRepeatAction(SliderNoAction); }
};
