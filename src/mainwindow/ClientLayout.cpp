#include "mainwindow/ClientLayout.h"

#include "mainwindow/MainLayout.h"
#include "platform/Twips.h"

#include <QWidget>
#include <utility>

namespace {
// The rule's own sizes, not bounded by the widget's minimum as a layout item would bound them:
// a window smaller than the bottom row leaves the page area as it was and lets the frames rise.
void placeExactly(QLayoutItem* item, const QRect& geometry) {
    QWidget* widget = item->widget();
    if (widget && widget->geometry() != geometry)
        widget->setGeometry(geometry);
}
} // namespace

ClientLayout::ClientLayout(QWidget* client) : QLayout(client) {
    setContentsMargins(0, 0, 0, 0);
    // The window's own minimum (1000 twips either way) is the rule, smaller than the bottom
    // row: the layout leaves the window's minimum size alone.
    setSizeConstraint(QLayout::SetNoConstraint);
}

ClientLayout::~ClientLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ClientLayout::setPageArea(QWidget* pageArea) {
    addChildWidget(pageArea);
    delete m_pageArea;
    m_pageArea = new QWidgetItem(pageArea);
    invalidate();
}

void ClientLayout::addFrame(QWidget* frame, double designLeft) {
    addChildWidget(frame);
    m_frames.append({new QWidgetItem(frame), designLeft});
    invalidate();
}

void ClientLayout::setGrowth(double growth) {
    m_growth = growth;
    invalidate();
}

// Widgets come in through setPageArea and addFrame, which say where they go.
void ClientLayout::addItem(QLayoutItem* item) {
    m_frames.append({item, 0});
    invalidate();
}

int ClientLayout::count() const {
    return int(m_frames.size()) + (m_pageArea ? 1 : 0);
}

QLayoutItem* ClientLayout::itemAt(int index) const {
    if (m_pageArea && index == 0)
        return m_pageArea;
    index -= m_pageArea ? 1 : 0;
    return index >= 0 && index < m_frames.size() ? m_frames[index].item : nullptr;
}

QLayoutItem* ClientLayout::takeAt(int index) {
    if (m_pageArea && index == 0)
        return std::exchange(m_pageArea, nullptr);
    index -= m_pageArea ? 1 : 0;
    if (index < 0 || index >= m_frames.size())
        return nullptr;
    return m_frames.takeAt(index).item;
}

QSize ClientLayout::sizeHint() const {
    int width = 0, height = 0;
    for (const Frame& frame : m_frames) {
        const QSize size = frame.item->sizeHint();
        width = qMax(width, Twips::toPixelsX(frame.designLeft * m_growth) + size.width());
        height = qMax(height, size.height());
    }
    const int margin = Twips::toPixelsY(LayoutMargin);
    return {width, height + 2 * margin + (m_pageArea ? m_pageArea->sizeHint().height() : 0)};
}

QSize ClientLayout::minimumSize() const {
    return {0, 0};
}

void ClientLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Minimizing never changes the layout; restoring lays the window out again.
    if (const QWidget* client = parentWidget(); client && client->window()->isMinimized())
        return;
    MainLayoutInput in;
    in.clientWidth = Twips::fromPixelsX(rect.width());
    in.clientHeight = Twips::fromPixelsY(rect.height());

    // The bottom row: each frame at its left edge, unless it would pass the right edge of a
    // window too narrow for the grown row; then it starts the next row.
    QList<int> rows, lefts;
    int row = 0;
    double rowOrigin = 0;
    double rowHeight = 0;
    for (const Frame& frame : m_frames) {
        const double left = frame.designLeft * m_growth;
        const double width = Twips::fromPixelsX(frame.item->sizeHint().width());
        // A frame that passes the right edge starts a row of its own, if it fits there.
        if (!lefts.isEmpty() && left - rowOrigin + width > in.clientWidth &&
            width <= in.clientWidth) {
            ++row;
            rowOrigin = left;
        }
        rows.append(row);
        lefts.append(Twips::toPixelsX(left - rowOrigin));
        rowHeight = qMax(rowHeight, Twips::fromPixelsY(frame.item->sizeHint().height()));
    }
    in.findFrameHeight = (row + 1) * rowHeight + row * LayoutMargin;
    if (m_pageArea) {
        const QWidget* page = m_pageArea->widget();
        in.hiddenWidth = Twips::fromPixelsX(page->width());
        in.hiddenHeight = Twips::fromPixelsY(page->height());
    }
    const MainLayout layout = computeMainLayout(in);

    for (int i = 0; i < m_frames.size(); ++i) {
        const int top = Twips::toPixelsY(layout.frameTop + rows[i] * (rowHeight + LayoutMargin));
        placeExactly(m_frames[i].item, QRect(QPoint(rect.x() + lefts[i], rect.y() + top),
                                             m_frames[i].item->sizeHint()));
    }
    if (m_pageArea) {
        // A size the rule leaves out (too small a window) keeps its value.
        const QRect now = m_pageArea->widget()->geometry();
        const TwipsGeometry& g = layout.famHidden;
        placeExactly(m_pageArea, QRect(g.left ? rect.x() + Twips::toPixelsX(*g.left) : now.x(),
                                       g.top ? rect.y() + Twips::toPixelsY(*g.top) : now.y(),
                                       g.width ? Twips::toPixelsX(*g.width) : now.width(),
                                       g.height ? Twips::toPixelsY(*g.height) : now.height()));
    }
}
