#include "TestEnv.h"

#include "MainWindowControls.h"
#include "output/Printing.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString runTool(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qFatal("%s is missing (poppler-utils)", qPrintable(tool));
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Pages:\s+(\d+))").match(runTool("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pageSize(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(runTool("pdfinfo", {pdf}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString pageText(const QString& pdf, int page) {
    return runTool("pdftotext",
                   {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"})
        .simplified();
}

struct Word {
    QString text;
    QRectF box; // points, from the page's top left
};

QList<Word> words(const QString& pdf) {
    const QString html = runTool("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> found;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.append(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return found;
}

// One long section of numbered words: far more than a printed page holds.
QList<SectionRow> longPageBook(int wordCount) {
    QStringList body;
    for (int k = 1; k <= wordCount; ++k)
        body << QStringLiteral("w%1").arg(k, 4, 10, QChar('0'));
    return {{1, body.join(' '), 7, QStringLiteral("Romans")}};
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        scriptedUi->clear();
        QVERIFY(dir.isValid());
    }
    void longPageKeepsOnlyTheLinesInsideTheBox();
    void emptyPageCarriesOnlyTheAttribution();
    void copiesArePrintedAsPages_data();
    void copiesArePrintedAsPages();
    void severalTextsMakeOneDocument();
    void cancelOrPrinterFailurePrintsNothingSilently_data();
    void cancelOrPrinterFailurePrintsNothingSilently();
    void printDialogOpensWithTheLastCopies();

private:
    QString pdf(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void PrintTest::longPageKeepsOnlyTheLinesInsideTheBox() {
    const int total = 3000;
    auto main = startProgramOn(longPageBook(total));
    QVERIFY(main);
    const QString out = pdf("long.pdf");
    scriptedUi->printAnswers.enqueue(PrintAnswer{1, out});
    mnuFile(main, 0)->trigger();

    QCOMPARE(scriptedUi->printDialogs, 1);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(pageCount(out), 1);
    const QList<Word> printed = words(out);
    QVERIFY(printed.size() > 100);
    QVERIFY(printed.size() < total);
    // Whole words, in order, from the first on: the text wraps at word boundaries.
    for (int i = 0; i < printed.size(); ++i)
        QCOMPARE(printed[i].text, QStringLiteral("w%1").arg(i + 1, 4, 10, QChar('0')));
    QVERIFY(!pageText(out, 1).contains("Orrindel"));

    // The box: 11250 by 8100 twips at 105, 105 of the printable area.
    const QRectF area = main.parts().printer().printer().pageLayout().paintRect(QPageLayout::Point);
    const QRectF box(area.left() + 5.25, area.top() + 5.25, 562.5, 405);
    const double slack = 2;
    double lastBottom = 0;
    for (const Word& w : printed) {
        QVERIFY2(w.box.left() >= box.left() - slack && w.box.right() <= box.right() + slack &&
                     w.box.top() >= box.top() - slack && w.box.bottom() <= box.bottom() + slack,
                 qPrintable(w.text));
        lastBottom = qMax(lastBottom, w.box.bottom());
    }
    // Lines fill the box: the first line starts at its top left, and the box is filled down to
    // less than two lines from its bottom.
    QVERIFY(qAbs(printed.first().box.left() - box.left()) < slack);
    const double lineHeight = printed.first().box.height();
    QVERIFY(lastBottom > box.bottom() - 2 * lineHeight);
    // The lines are as wide as the box, not the width of some other device.
    double widest = 0;
    for (const Word& w : printed)
        widest = qMax(widest, w.box.right());
    QVERIFY(widest > box.right() - 60);
    // Arial 11.25 pt bold, or the bold face the system substitutes for it.
    QVERIFY(qAbs(lineHeight - 11.25 * 1.15) < 3);
    QVERIFY(runTool("pdffonts", {out}).contains("Bold"));
}

void PrintTest::emptyPageCarriesOnlyTheAttribution() {
    auto main = startProgramOn({{1, QString(), 12, QStringLiteral("Romans")}});
    QVERIFY(main);
    const QString out = pdf("empty.pdf");
    scriptedUi->printAnswers.enqueue(PrintAnswer{1, out});
    mnuFile(main, 0)->trigger();
    QCOMPARE(pageCount(out), 1);
    QCOMPARE(pageText(out, 1), QString("Orrindel p.12"));
}

void PrintTest::copiesArePrintedAsPages_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void PrintTest::copiesArePrintedAsPages() {
    QFETCH(int, copies);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    // Left in landscape by someone else: every page still comes out portrait.
    main.parts().printer().printer().setPageOrientation(QPageLayout::Landscape);
    const QString out = pdf(QStringLiteral("copies%1.pdf").arg(copies));
    scriptedUi->printAnswers.enqueue(PrintAnswer{copies, out});
    mnuFile(main, 0)->trigger();
    QCOMPARE(pageCount(out), copies);
    for (int page = 1; page <= copies; ++page) {
        const QString text = pageText(out, page);
        QVERIFY2(text.startsWith("Section 1 text.") && text.endsWith("Orrindel p.1"),
                 qPrintable(text));
    }
    const QSizeF size = pageSize(out);
    QVERIFY(size.width() > 0 && size.width() < size.height());
}

void PrintTest::severalTextsMakeOneDocument() {
    // One print dialog, then every text with its copies as pages of one document, in order.
    const QString out = pdf("several.pdf");
    scriptedUi->printAnswers.enqueue(PrintAnswer{2, out});
    PagePrinter printer(*scriptedUi);
    QVERIFY(printer.choose());
    QVERIFY(printer.print({"First writing", "Second writing", "Third writing"}));
    QCOMPARE(pageCount(out), 6);
    const QStringList expected = {"First writing",  "First writing", "Second writing",
                                  "Second writing", "Third writing", "Third writing"};
    for (int page = 1; page <= 6; ++page)
        QCOMPARE(pageText(out, page), expected[page - 1]);
}

void PrintTest::cancelOrPrinterFailurePrintsNothingSilently_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("dialog cancelled") << true;
    QTest::newRow("printer cannot write") << false;
}

void PrintTest::cancelOrPrinterFailurePrintsNothingSilently() {
    QFETCH(bool, cancel);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    const QString caption = main->windowTitle();
    // A "folder" that is a file: the PDF cannot be created.
    QFile blocker(pdf("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString out = cancel ? pdf("cancelled.pdf") : pdf("blocker/out.pdf");
    if (cancel)
        scriptedUi->printAnswers.enqueue(std::nullopt);
    else
        scriptedUi->printAnswers.enqueue(PrintAnswer{1, out});
    mnuFile(main, 0)->trigger();
    QCOMPARE(scriptedUi->printDialogs, 1);
    QVERIFY(!QFile::exists(out));
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(main->windowTitle(), caption);
}

// Mended fault: after printing three copies to a PDF file the dialog showed one, as printing
// had set the printer's own count back (the copies were printed as pages).
void PrintTest::printDialogOpensWithTheLastCopies() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    const QString out = pdf("three.pdf");
    scriptedUi->printAnswers.enqueue(PrintAnswer{3, out});
    mnuFile(main, 0)->trigger();
    QCOMPARE(pageCount(out), 3);
    QVERIFY(QFile::remove(out));

    scriptedUi->realDialogs = &realUi(); // the real print dialog, on the PDF printer last used
    int shownCopies = 0;
    const ModalWatch dialog = whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog)
            return;
        if (QSpinBox* copies = dialog->findChild<QSpinBox*>("copies"))
            shownCopies = copies->value();
        dialog->reject();
    });
    mnuFile(main, 0)->trigger();
    scriptedUi->realDialogs = nullptr;
    QCOMPARE(shownCopies, 3);
    QVERIFY(!QFile::exists(out));
}

ORRINDEL_TEST_MAIN(PrintTest)
#include "test_print.moc"
