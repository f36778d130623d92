#pragma once
// The page scroll bar (hsbMain): Left goes back a page and Right forward (Qt's scroll bar has
// them the other way), and its repeat, while the mouse button is held on an arrow or the
// trough, can be ended when the change it makes is refused.
#include <QScrollBar>

class PageScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

    // Ends the repeat of the click being held; the click's own change stands.
    void stopRepeat() { setRepeatAction(SliderNoAction); }

signals:
    // The mouse button was released over the bar, after the bar has taken the release.
    void mouseReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
