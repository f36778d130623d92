// The main window's own controls through real input: the page scroll bar (in query mode too),
// the note box and the close box, the keyboard's way through the window, the save dialog.
#include "DesktopSession.h"

#include <QFile>
#include <QTest>

using namespace desktop;

namespace {
QList<SectionRow> twelvePages() {
    return simpleSections(12);
}

const QString QueryCaption = QStringLiteral("Query to view only certain paragraphs");
} // namespace

class DesktopInputTest : public DesktopTest {
    Q_OBJECT
private slots:
    void scrollBarTurnsToThePageChosen_data();
    void scrollBarTurnsToThePageChosen();
    void scrollBarInQueryModeSaysSoOncePerChange_data();
    void scrollBarInQueryModeSaysSoOncePerChange();
    void noteTypedIsInTheBookAfterTheCloseBox();
    void tabInThePageTextMovesTheFocusOn();
    void hiddenNotePaneTakesNoFocus_data();
    void hiddenNotePaneTakesNoFocus();
    void dataControlMovesByKeyboard_data();
    void dataControlMovesByKeyboard();

private:
    // Runs a query for `term` from the main window and answers the count message.
    bool queryFor(const QString& term);
    // Exports the page through File > "&Export to Text File"; the file's bytes.
    QByteArray exportPage();
};

bool DesktopInputTest::queryFor(const QString& term) {
    program().accessKey('q');
    if (!program().waitForWindow(QueryCaption))
        return false;
    program().typeText(term);
    program().key("Return");
    // "Query Results: ... There were 3 paragraph/sections found. ..."
    if (!program().waitForWindow("Orrindel"))
        return false;
    program().key("Return");
    return program().waitForNoWindow("Orrindel") && program().waitForNoWindow(QueryCaption);
}

QByteArray DesktopInputTest::exportPage() {
    const QString path = program().home() + "/page.txt";
    QFile::remove(path);
    if (!program().chooseMenuItemByMouse(FileMenu, "e") ||
        !program().waitForWindow("Save current page as text"))
        return QByteArray();
    program().typeText(path);
    program().key("Return");
    if (!waitFor([&] { return QFile(path).size() > 0; }))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void DesktopInputTest::scrollBarTurnsToThePageChosen_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("keys"); // pressed after the click, with the focus on the bar
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("caption");
    const QString romans = QStringLiteral("Orrindel - Section: Romans  ");
    QTest::newRow("right arrow") << "arrow" << QString() << 1.0 << romans + "pp.2-5";
    // The trough moves by three pages.
    QTest::newRow("trough") << "trough" << QString() << 1.0 << romans + "pp.4-7";
    QTest::newRow("right arrow, then Right") << "arrow"
                                             << "Right" << 1.0 << romans + "pp.3-6";
    QTest::newRow("right arrow, then Right and Left") << "arrow"
                                                      << "Right Left" << 1.0 << romans + "pp.2-5";
    // At a larger scale the bar keeps its place from the window's bottom left, scaled.
    QTest::newRow("right arrow, at 1.5 times the scale")
        << "arrow" << QString() << 1.5 << romans + "pp.2-5";
    QTest::newRow("trough, at 1.5 times the scale")
        << "trough" << QString() << 1.5 << romans + "pp.4-7";
}

void DesktopInputTest::scrollBarTurnsToThePageChosen() {
    QFETCH(QString, where);
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    QFETCH(double, scale);
    program().setScale(scale);
    QVERIFY(startOn(twelvePages()));

    program().click(where == "arrow" ? program().scrollBarRightArrow()
                                     : program().scrollBarTroughRight());
    for (const QString& k : keys.split(' ', Qt::SkipEmptyParts))
        program().key(k);
    QVERIFY2(waitFor([&] { return program().mainCaption() == caption; }),
             qPrintable(program().mainCaption()));
    QCOMPARE(program().countCaptioned("Orrindel"), 0);
}

void DesktopInputTest::scrollBarInQueryModeSaysSoOncePerChange_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click on the right arrow") << "arrow";
    QTest::newRow("click in the trough") << "trough";
    QTest::newRow("mouse button held on the arrow") << "held";
    QTest::newRow("Right key") << "key";
}

// One click (or key) on the page scroll bar in query mode gives one message, and answering it
// brings no other: the box used to open while the mouse button was still down, so the bar's
// repeat went on and stacked message after message.
void DesktopInputTest::scrollBarInQueryModeSaysSoOncePerChange() {
    QFETCH(QString, how);
    QVERIFY(startOn(twelvePages()));
    QVERIFY(queryFor("Section 1"));
    const QString caption = program().mainCaption();
    QCOMPARE(caption, QString("Orrindel - Section: Romans  p.1"));
    const auto moreThanOneBox = [&] { return program().countCaptioned("Orrindel") > 1; };

    if (how == "arrow") {
        program().click(program().scrollBarRightArrow());
    } else if (how == "trough") {
        program().click(program().scrollBarTroughRight());
    } else if (how == "held") {
        // Held past the bar's repeat delay: still one message at most.
        program().mouseDown(program().scrollBarRightArrow());
        QVERIFY2(staysFalse(moreThanOneBox), qPrintable(program().visibleTitles().join(" | ")));
        program().mouseUp();
    } else {
        // The bar is the tab stop after the find box, its option, its buttons and the data
        // control.
        program().click(program().findBoxPoint());
        for (int i = 0; i < 7; ++i)
            program().key("Tab");
        program().key("Right");
    }
    QVERIFY(program().waitForWindow("Orrindel"));
    QVERIFY2(staysFalse(moreThanOneBox), qPrintable(program().visibleTitles().join(" | ")));
    program().key("Return");
    QVERIFY(program().waitForNoWindow("Orrindel"));
    QVERIFY2(staysFalse([&] { return program().windowCaptioned("Orrindel") != 0; }),
             qPrintable(program().visibleTitles().join(" | ")));
    // The page on screen stays where the query put it.
    QCOMPARE(program().mainCaption(), caption);
}

void DesktopInputTest::noteTypedIsInTheBookAfterTheCloseBox() {
    QVERIFY(startOn(twelvePages()));
    program().typeIntoNote("Read again in spring.");
    program().clickCloseBox(program().mainWindow());
    QVERIFY(program().waitForExit());
    QVERIFY(!program().crashed());
    QCOMPARE(program().note(1000).trimmed(), QString("Read again in spring."));
    QCOMPARE(program().note(1010), QString());
}

// Tab in the page text moves on instead of typing a tab into the page.
void DesktopInputTest::tabInThePageTextMovesTheFocusOn() {
    QVERIFY(startOn(simpleSections(5)));
    program().click(program().mainWindowPoint(300, 3000));
    program().key("Home");
    program().key("Tab");
    QCOMPARE(exportPage(), QByteArray("Orrindel - Section: Romans  pp.1-4\r\n\r\n"
                                      "Section 1 text.\r\n\r\nSection 2 text.\r\n\r\n"
                                      "Section 3 text.\r\n\r\n\r\n\r\n"));
}

void DesktopInputTest::hiddenNotePaneTakesNoFocus_data() {
    QTest::addColumn<int>("backTabs");
    QTest::newRow("Shift+Tab once") << 1;
    QTest::newRow("Shift+Tab twice") << 2;
}

// With the note pane hidden, Shift+Tab from the find box used to land in the pane's controls,
// out of sight, where what the reader typed became the section's note.
void DesktopInputTest::hiddenNotePaneTakesNoFocus() {
    QFETCH(int, backTabs);
    QVERIFY(startOn(twelvePages()));
    QVERIFY(program().chooseMenuItem('v', "n"));
    QVERIFY(waitFor([&] { return !program().popupMenuOpen(); }));

    program().click(program().findBoxPoint());
    for (int i = 0; i < backTabs; ++i)
        program().key("shift+Tab");
    program().typeText("unseen");
    QVERIFY(program().chooseMenuItemByMouse(FileMenu, "x"));
    QVERIFY(program().waitForExit());
    for (qint64 id = 1000; id <= 1110; id += 10)
        QVERIFY2(!program().note(id).contains("unseen"), qPrintable(QString::number(id)));
}

void DesktopInputTest::dataControlMovesByKeyboard_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Right") << "Right"
                           << "Orrindel - Section: Romans  pp.2-5";
    QTest::newRow("Down") << "Down"
                          << "Orrindel - Section: Romans  pp.2-5";
    QTest::newRow("Right, Right, Left") << "Right Right Left"
                                        << "Orrindel - Section: Romans  pp.2-5";
    QTest::newRow("End") << "End"
                         << "Orrindel - Section: Romans  p.12";
    QTest::newRow("End, Home") << "End Home"
                               << "Orrindel - Section: Romans  pp.1-4";
    QTest::newRow("End, Up") << "End Up"
                             << "Orrindel - Section: Romans  pp.11-12";
}

// The data control is the tab stop after the find box, its option and its four buttons.
void DesktopInputTest::dataControlMovesByKeyboard() {
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    QVERIFY(startOn(twelvePages()));
    program().click(program().findBoxPoint());
    for (int i = 0; i < 6; ++i)
        program().key("Tab");
    for (const QString& k : keys.split(' ', Qt::SkipEmptyParts))
        program().key(k);
    QVERIFY2(waitFor([&] { return program().mainCaption() == caption; }),
             qPrintable(program().mainCaption()));
}

QTEST_GUILESS_MAIN(DesktopInputTest)
#include "test_desktop_input.moc"
