#include "output/Printing.h"

#include "platform/Ui.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <memory>

namespace {

constexpr double BoxLeft = 105, BoxTop = 105, BoxWidth = 11250, BoxHeight = 8100;

QFont printFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

// Draws the box's text on the current page; the printer's resolution converts the twips.
void drawPrintBox(QPainter& painter, QPrinter& printer, const QString& text) {
    const double perTwipX = printer.logicalDpiX() / 1440.0;
    const double perTwipY = printer.logicalDpiY() / 1440.0;
    const QRectF box(BoxLeft * perTwipX, BoxTop * perTwipY, BoxWidth * perTwipX,
                     BoxHeight * perTwipY);
    const QFont font = printFont();

    painter.save();
    painter.setPen(Qt::black);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString paragraphs = text;
    paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    double y = 0;
    for (const QString& paragraph : paragraphs.split('\n')) {
        if (y >= box.height())
            break;
        QTextLayout layout(paragraph, font, &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        // Only the lines lying wholly inside the box are drawn.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.position().y() + line.height() <= box.height())
                line.draw(&painter, box.topLeft());
        }
    }
    painter.restore();
}

} // namespace

PagePrinter::PagePrinter(Ui& ui) : m_ui(ui) {}

PagePrinter::~PagePrinter() = default;

QPrinter& PagePrinter::printer() {
    // Made on first use: a printer loads the print system's plug-in and asks it for the
    // printers, which a run that never prints has no need of.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool PagePrinter::choose() {
    // The dialog opens with the copies last chosen; printing to a file set the printer's own
    // count back to one, as it prints the copies as pages.
    printer().setCopyCount(m_chosenCopies);
    const std::optional<int> copies = m_ui.choosePrinter(printer());
    if (!copies)
        return false;
    m_chosenCopies = qMax(1, *copies);
    return true;
}

void PagePrinter::setUp() {
    QPrinter& printer = this->printer();
    printer.setPageOrientation(QPageLayout::Portrait);
    if (printer.supportsMultipleCopies()) {
        printer.setCopyCount(m_chosenCopies);
        m_pagesPerText = 1;
    } else {
        // A PDF file, for one, ignores the copy count.
        printer.setCopyCount(1);
        m_pagesPerText = m_chosenCopies;
    }
}

bool PagePrinter::print(const QStringList& texts) {
    setUp();
    QPrinter& printer = this->printer();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    for (const QString& text : texts) {
        for (int copy = 0; copy < m_pagesPerText; ++copy) {
            if (!first && !printer.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            drawPrintBox(painter, printer, text);
        }
    }
    return painter.end();
}
