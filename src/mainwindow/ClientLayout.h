#pragma once
// The layout of the main window's client area: the page area fills the window above the bottom
// row, and the bottom row's four frames follow the window's bottom edge. The rule itself, in
// twips, is computeMainLayout's (MainLayout.h); this layout applies it whenever the client area
// changes its size.
#include <QLayout>
#include <QList>

class ClientLayout : public QLayout {
public:
    explicit ClientLayout(QWidget* client);
    ~ClientLayout() override;

    void setPageArea(QWidget* pageArea);
    // The next frame of the bottom row, its left edge this far (twips) from the client's at the
    // design sizes.
    void addFrame(QWidget* frame, double designLeft);
    // The bottom row's sizes against its design sizes: grown for a larger interface font, the
    // frames keep their arrangement. At any size a frame that would pass the window's right
    // edge starts a row of its own below the others, if the window is as wide as the frame.
    void setGrowth(double growth);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Frame {
        QLayoutItem* item;
        double designLeft;
    };
    QLayoutItem* m_pageArea = nullptr;
    QList<Frame> m_frames;
    double m_growth = 1;
};
