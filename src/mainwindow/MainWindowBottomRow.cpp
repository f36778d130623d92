// The main window's layout: the client area's rule (ClientLayout) and, inside the four bottom
// frames, box layouts that keep each control at its design size and place, in twips from the
// frame's top left corner. The frames' captions stand above their borders, so the first row of
// controls sits a little lower than the border, below the caption.
#include "mainwindow/ClientLayout.h"
#include "mainwindow/DataControl.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "mainwindow/PageScrollBar.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace {
struct DesignSize {
    QWidget* widget;
    double width, height; // twips
};

// What a control's text needs, in pixels, at the font it has.
QSize textNeeds(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return {metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
                    2 * margin + 2, // and a pixel each side, so rounding never cuts it
                metrics.height()};
    }
    return {0, metrics.height()};
}

// How much the bottom row grows: not at all at the platform's own interface font, for which its
// design sizes are made; with a larger font, by the font's growth or as much as a caption needs,
// whichever is more, so that nothing is cut off and the arrangement stays.
double bottomRowGrowth(const QList<DesignSize>& sizes) {
    const double platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    const double current = QApplication::font().pointSizeF();
    if (platform <= 0 || current <= platform)
        return 1;
    double growth = current / platform;
    for (const DesignSize& size : sizes) {
        const QSize needs = textNeeds(size.widget);
        const QSize design = Twips::sizeToPixels(size.width, size.height);
        growth = std::max({growth, double(needs.width()) / design.width(),
                           double(needs.height()) / design.height()});
    }
    // A tenth more: a style may draw a caption a little wider than its metrics say.
    return growth * 1.1;
}

// Design lengths in twips, grown with the bottom row, as pixels.
class Grown {
public:
    explicit Grown(double growth) : m_growth(growth) {}
    int x(double twips) const { return Twips::toPixelsX(twips * m_growth); }
    int y(double twips) const { return Twips::toPixelsY(twips * m_growth); }

    // A frame's layout: its first control `left` and `top` from the frame's top left corner,
    // the caption's room included.
    QVBoxLayout* frameColumn(QGroupBox* frame, double left, double top, double spacing) const {
        delete frame->layout();
        frame->setAttribute(Qt::WA_LayoutOnEntireRect);
        auto* column = new QVBoxLayout(frame);
        column->setSizeConstraint(QLayout::SetNoConstraint);
        column->setContentsMargins(x(left), y(top), 0, 0);
        column->setSpacing(y(spacing));
        return column;
    }
    // A row of controls `spacing` apart, the first `indent` in from the column's edge.
    QHBoxLayout* row(double spacing, double indent = 0) const {
        auto* row = new QHBoxLayout;
        row->setSpacing(x(spacing));
        if (indent > 0)
            row->addSpacing(x(indent));
        return row;
    }

private:
    double m_growth;
};

// Controls keep their sizes and sit at the top left of the room their box gives them; what
// room is left over stays at the end of the box.
void add(QBoxLayout* box, QWidget* widget) {
    box->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
}
void add(QBoxLayout* box, QLayout* inner) {
    box->addLayout(inner);
}
void endBox(QBoxLayout* box) {
    box->addStretch(1);
}
} // namespace

void MainWindow::placeControls() {
    auto* layout = new ClientLayout(centralWidget());
    layout->setPageArea(m_notePane);
    // Design left edges, in twips; at a larger font they grow with the frames.
    layout->addFrame(m_findFrame, 0);
    layout->addFrame(m_moveFrame, 3570);
    layout->addFrame(m_queryFrame, 6720);
    layout->addFrame(m_sectionFrame, 7920);
    m_bottomRowGrowth = 0; // laid out by the next fitBottomRowToFont()
    fitBottomRowToFont();
}

// The bottom row at its design sizes, grown where the interface font needs it. Measured again
// when a font or the style changes.
void MainWindow::fitBottomRowToFont() {
    QList<DesignSize> sizes = {
        {m_findFrame, 3510, 1095},    {m_findText, 1695, 315},      {m_wholeWord, 1560, 225},
        {m_anyPart, 1560, 225},       {m_moveFrame, 3045, 1095},    {m_dataControl, 2925, 300},
        {m_scrollBar, 2790, 255},     {m_queryFrame, 1110, 1095},   {m_queryButton, 900, 330},
        {m_unQueryButton, 900, 330},  {m_sectionFrame, 2295, 1095}, {m_sections, 2085, 315},
        {m_headersButton, 2085, 330}, {m_pageIndicator, 1380, 330}};
    for (QPushButton* button : m_findButtons)
        sizes.append({button, 825, 285});
    const double growth = bottomRowGrowth(sizes);
    if (growth == m_bottomRowGrowth)
        return;
    m_bottomRowGrowth = growth;
    const Grown grown(growth);
    for (const DesignSize& size : sizes)
        size.widget->setFixedSize(grown.x(size.width), grown.y(size.height));

    // Text to look for: the text box with the two options beside it, 90 twips apart, and the
    // four find buttons below, 15 apart, their row 765 from the frame's top.
    QVBoxLayout* find = grown.frameColumn(m_findFrame, 105, 300, 15);
    QHBoxLayout* findTop = grown.row(90);
    add(findTop, m_findText);
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    add(options, m_wholeWord);
    add(options, m_anyPart);
    add(findTop, options);
    endBox(findTop);
    add(find, findTop);
    QHBoxLayout* findButtons = grown.row(15);
    for (QPushButton* button : m_findButtons)
        add(findButtons, button);
    endBox(findButtons);
    add(find, findButtons);
    endBox(find);

    // Moving between pages: the data control, and the scroll bar 135 twips below it and 60 in.
    QVBoxLayout* move = grown.frameColumn(m_moveFrame, 60, 300, 135);
    add(move, m_dataControl);
    QHBoxLayout* bar = grown.row(0, 60);
    add(bar, m_scrollBar);
    add(move, bar);
    endBox(move);

    // Query: the two buttons, 45 twips apart.
    QVBoxLayout* query = grown.frameColumn(m_queryFrame, 105, 300, 45);
    add(query, m_queryButton);
    add(query, m_unQueryButton);
    endBox(query);

    // To Section: the list of writings and the headers button, 60 twips apart.
    QVBoxLayout* section = grown.frameColumn(m_sectionFrame, 105, 300, 60);
    add(section, m_sections);
    add(section, m_headersButton);
    endBox(section);

    static_cast<ClientLayout*>(centralWidget()->layout())->setGrowth(growth);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitBottomRowToFont();
}
