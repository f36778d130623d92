#include "output/Printing.h"

#include "platform/Ui.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <memory>

namespace {

std::unique_ptr<QPrinter> thePrinter;
int chosenCopies = 1;
// Copies the printer does not make itself are printed as repeated pages.
int pagesPerText = 1;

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

QPrinter& sharedPrinter() {
    if (!thePrinter) {
        thePrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The printer must go before the application's platform objects do.
        qAddPostRoutine([] { thePrinter.reset(); });
    }
    return *thePrinter;
}

bool ShowPrintDialog() {
    // The dialog opens with the copies last chosen; printing to a file set the printer's own
    // count back to one, as it prints the copies as pages.
    sharedPrinter().setCopyCount(chosenCopies);
    const std::optional<int> copies = ui().choosePrinter(sharedPrinter());
    if (!copies)
        return false;
    chosenCopies = qMax(1, *copies);
    return true;
}

void SetupPrinter() {
    QPrinter& printer = sharedPrinter();
    printer.setPageOrientation(QPageLayout::Portrait);
    if (printer.supportsMultipleCopies()) {
        printer.setCopyCount(chosenCopies);
        pagesPerText = 1;
    } else {
        // A PDF file, for one, ignores the copy count.
        printer.setCopyCount(1);
        pagesPerText = chosenCopies;
    }
}

bool PrintTexts(const QStringList& texts) {
    SetupPrinter();
    QPrinter& printer = sharedPrinter();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    for (const QString& text : texts) {
        for (int copy = 0; copy < pagesPerText; ++copy) {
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

void PrintText(const QString& text) {
    PrintTexts({text});
}
