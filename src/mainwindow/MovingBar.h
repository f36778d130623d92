#pragma once
// The frame "Moving between pages" (famMove): the data control over the book's record set, and
// the page scroll bar with the floating indicator (cmdLocate) that shows the page while its
// thumb is dragged.
#include "mainwindow/BottomFrame.h"

class DataControl;
class PageScrollBar;
class QPushButton;
class ReadingSession;

class MovingBar : public BottomFrame {
    Q_OBJECT
public:
    // The indicator floats over the window's client area, `client`.
    MovingBar(ReadingSession& session, QWidget* client);

    DataControl* dataControl() const { return m_dataControl; }
    PageScrollBar* scrollBar() const { return m_scrollBar; }
    // The floating page indicator, sized with the row.
    QWidget* pageIndicator() const;

signals:
    // A move made by the data control's arrows failed in the engine.
    void moveFailed(const QString& description);

protected:
    void arrange(const Grown& grown) override;

private:
    void scrollBarChanged();
    void showPageIndicator();

    ReadingSession& m_session;
    DataControl* m_dataControl;
    PageScrollBar* m_scrollBar;
    QPushButton* m_pageIndicator; // cmdLocate
    // A change of the scroll bar that waits for the mouse button's release.
    bool m_scrollChangeOwed = false;
};
