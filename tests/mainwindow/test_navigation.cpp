// Moving through the book: the reposition step and its messages, the page scroll bar with its
// floating indicator, and the data control's arrows.
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "PageCases.h"
#include "ReaderMessages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A section without a body gets "Section N.", so row(2, 2) reads "Section 2." and stands on page
// 2. The tests can then tell from the text on screen which sections were composed, and in what
// order.
SectionRow row(qint64 id, int page, const QString& body = QString()) {
    return {id, body.isEmpty() ? QStringLiteral("Section %1.").arg(id) : body, page,
            QStringLiteral("Romans")};
}

// Reads the position from the record set itself, not from the text on screen, so a test can tell a
// book that moved from a page that was merely redrawn.
qint64 currentId(MainWindow& main) {
    return main.book().field("ID").toLongLong();
}

// Three sections on pages 1 to 3, in query mode on the two that hold "x".
StartedProgram startInQueryMode() {
    // Section 2 keeps its default text, which has no "x", so the query passes over it and finds
    // sections 1 and 3.
    auto main = startProgramOn({row(1, 1, "x one"), row(2, 2), row(3, 3, "x three")});
    if (main) {
        // Query mode goes on before the refresh, so that whatever the refresh sets off already
        // sees it. The new record source has no effect to test until the refresh has run.
        main.parts().session().setQueryActive(true);
        main->book().setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*x*'");
        main->book().refresh();
    }
    // The result may be null when the program did not start; callers check it with QVERIFY before
    // they use it.
    return main;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for its namesake. The tests start their own program but share scriptedUi, so
// those that count messages after some setup clear it first.
class NavigationTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void failedFindIsReportedOnce();
    void emptyQueryReturnsToTheWholeBook();
    void emptyBookShowsAnEmptyPage();
    void composingAPageMovesNothing();
    void goToPage_data();
    void goToPage();
    void keysOnTheScrollBarGoToAPage();
    void scrollBarRefusesInQueryMode();
    void clickOnTheScrollBarInQueryModeSpeaksOnItsRelease_data();
    void clickOnTheScrollBarInQueryModeSpeaksOnItsRelease();
    void draggingShowsTheIndicator();
    void thumbReleasedWhereItStartedHidesTheIndicator();
    void arrowsShiftThePageBySections();
};

// Two sections share page 1 and two share page 3, so a step by section is not the same as a step
// by page.
void NavigationTest::failedFindIsReportedOnce() {
    auto main = startProgramOn({row(1, 1), row(2, 1), row(3, 2), row(4, 3), row(5, 3)});
    QVERIFY(main);
    const QString page = txtMain(main)->text();
    scriptedUi->clear();
    main->book().findNext("body LIKE '*nowhere*'");
    QCOMPARE(scriptedUi->messageTexts(), QStringList{NoMoreText});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(currentId(*main), qint64(1));
    // A find made outside a page search leaves this flag alone, even though the find failed.
    QVERIFY(main.parts().session().pageFound());

    // Mended: NoMatch stays set over later moves; they say nothing (nor do the redraw's own
    // moves).
    datMain(main)->nextButton()->click();
    // The arrow has moved from section 1 to 2, and a page length of two sections then gives 2 and
    // 3. The count of messages is still the one from the failed find.
    mnuPara(main, 2)->trigger();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(txtMain(main)->text(), QString("Section 2.\r\n\r\nSection 3.\r\n\r\n"));

    // Inside a page search a failed find is silent and leaves main.parts().session().pageFound()
    // false. Pages 100 to 110 have no section.
    main.parts().session().goToPage(100);
    // Here the flag does turn false, while the failed find itself adds no message: the count stays
    // at 1.
    QVERIFY(!main.parts().session().pageFound());
    QCOMPARE(scriptedUi->messages.size(), 1);
    // The book stays at section 2, where the arrow left it, and does not fall back to the start.
    QCOMPARE(currentId(*main), qint64(2));
}

void NavigationTest::emptyQueryReturnsToTheWholeBook() {
    auto main = startProgramOn({row(1, 1), row(2, 1), row(3, 2), row(4, 3)});
    QVERIFY(main);
    // Starts from section 4, so that finding section 1 current at the end proves a return to the
    // beginning and not a position that never changed.
    datMain(main)->lastButton()->click();
    scriptedUi->clear();
    main.parts().session().setQueryActive(true);
    main->book().setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*nowhere*'");
    main->book().refresh();
    QCOMPARE(scriptedUi->messageTexts(), QStringList{EmptyQuery});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    // The program leaves query mode and puts the table back as record source by itself; the test
    // asks for neither.
    QVERIFY(!main.parts().session().queryActive());
    QCOMPARE(main->book().recordSource(), QString("tblMain"));
    QCOMPARE(currentId(*main), qint64(1));
    QCOMPARE(txtMain(main)->text(),
             QString("Section 1.\r\n\r\nSection 2.\r\n\r\nSection 3.\r\n\r\n"));
    // The range runs to 3 although the sections shown stand on pages 1, 1 and 2; page 3 is that of
    // section 4, which comes next.
    QCOMPARE(main->windowTitle(), QString("Orrindel - Section: Romans  pp.1-3"));
}

// Mended: going back to the whole book when it is empty itself would never end.
void NavigationTest::emptyBookShowsAnEmptyPage() {
    auto main = startProgramOn({});
    QVERIFY(main);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(txtMain(main)->text(), QString());
    QCOMPARE(main->windowTitle(), QString("Orrindel"));
    // Arrow, scroll bar and page length all lead to code that would read a current section. With
    // no section in the book they must do nothing, and say nothing.
    datMain(main)->nextButton()->click();
    hsbMain(main)->setValue(5);
    mnuPara(main, 4)->trigger();
    QVERIFY(scriptedUi->messages.isEmpty());
}

// Composing a page reads the sections without moving the record set: nothing leaves the
// current section, and nothing follows a move.
void NavigationTest::composingAPageMovesNothing() {
    auto main = startProgramOn(pagedBook());
    QVERIFY(main);
    // Moves away from the first section before the spies exist, so that this move is not counted
    // and a silent jump back to the start would show in the ID.
    main->book().findFirst("page = 20");
    QCOMPARE(currentId(*main), qint64(5));
    QSignalSpy left(&main->book(), &Recordset::aboutToLeave);
    QSignalSpy moved(&main->book(), &Recordset::repositioned);
    main.parts().session().redraw();
    // Another page length composes the page anew from the current section, so it is a second way
    // into the same code as redraw().
    mnuPara(main, 10)->trigger();
    QCOMPARE(left.size(), 0);
    QCOMPARE(moved.size(), 0);
    QCOMPARE(currentId(*main), qint64(5));
    QVERIFY(txtMain(main)->text().startsWith("Section 5."));
}

void NavigationTest::goToPage_data() {
    // The shared rows must provide a double column "page" and a qint64 column "shown", because
    // QFETCH insists on the exact name and type.
    addPageSearchCases();
}

void NavigationTest::goToPage() {
    QFETCH(double, page);
    QFETCH(qint64, shown);
    auto main = startProgramOn(pagedBook());
    QVERIFY(main);
    // A QScrollBar signals no change when it is given the value it already has. Parking it at 200
    // makes a later request for the starting page a real change.
    hsbMain(main)->setValue(200); // nothing within ten pages: a change that moves nothing
    datMain(main)->lastButton()->click();
    // The text of the last section, kept for the cases whose search ends where the reader already
    // is.
    const QString before = txtMain(main)->text();
    scriptedUi->clear();

    hsbMain(main)->setValue(int(page));
    QCOMPARE(currentId(*main), shown);
    // The bar keeps the page that was asked for, even when the section found stands on another
    // one.
    QCOMPARE(hsbMain(main)->value(), int(page));
    QCOMPARE(txtMain(main)->text().startsWith(QStringLiteral("Section %1.").arg(shown)), true);
    // Section 8 is where the last button left the book, so here the page must be the very same
    // text as before.
    if (shown == 8)
        QCOMPARE(txtMain(main)->text(), before);
    QVERIFY(scriptedUi->messages.isEmpty());
    // The search has to close its own state. Left open, it would keep later failed finds silent,
    // as they are inside a page search.
    QVERIFY(!main.parts().session().pageSearching());
    QVERIFY(cmdLocate(main)->isHidden());
}

void NavigationTest::keysOnTheScrollBarGoToAPage() {
    auto main = startProgramOn(pagedBook());
    QVERIFY(main);
    txtFind(main)->setFocus();
    // The scroll bar is a tab stop after the find controls.
    for (int i = 0; i < 10 && QApplication::focusWidget() != hsbMain(main); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The loop above gives up after ten tabs, so a bar that dropped out of the tab order fails
    // here instead of hanging the test.
    QCOMPARE(QApplication::focusWidget(), hsbMain(main));
    QTest::keyClick(hsbMain(main), Qt::Key_PageDown); // page 4 has no section; 5 has
    QCOMPARE(hsbMain(main)->value(), 4);
    QCOMPARE(currentId(*main), qint64(4));
    QTest::keyClick(hsbMain(main), Qt::Key_Left);
    QCOMPARE(hsbMain(main)->value(), 3);
    // The values 4 and 3 both lead to section 4 on page 5. The bar still shows 3, so the next key
    // counts from the page asked for and not from the page found.
    QCOMPARE(currentId(*main), qint64(4));
    QTest::keyClick(hsbMain(main), Qt::Key_Left);
    QCOMPARE(currentId(*main), qint64(3));
    QTest::keyClick(hsbMain(main), Qt::Key_Right);
    QCOMPARE(hsbMain(main)->value(), 3);
    // Home takes the bar to its minimum, and with it the book to its first section.
    QTest::keyClick(hsbMain(main), Qt::Key_Home);
    QCOMPARE(currentId(*main), qint64(1));
    QVERIFY(scriptedUi->messages.isEmpty());
}

void NavigationTest::scrollBarRefusesInQueryMode() {
    auto main = startInQueryMode();
    QVERIFY(main);
    const QString page = txtMain(main)->text();
    scriptedUi->clear();

    // One step takes the bar from 1 to 2. The refusal concerns the book alone: the bar keeps its
    // new value while text and current section stay as they were.
    hsbMain(main)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(scriptedUi->messageTexts(), QStringList{UnQueryFirst});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QCOMPARE(hsbMain(main)->value(), 2);
    hsbMain(main)->setValue(3);
    // Every refused change speaks again, so the second one gives a second message.
    QCOMPARE(scriptedUi->messageTexts(), (QStringList{UnQueryFirst, UnQueryFirst}));
    QCOMPARE(hsbMain(main)->value(), 3);
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(currentId(*main), qint64(1));
}

void NavigationTest::clickOnTheScrollBarInQueryModeSpeaksOnItsRelease_data() {
    QTest::addColumn<double>("across"); // where the click lands, as a share of the bar's width
    QTest::addColumn<int>("value");
    // Both rows start from 1. The arrow adds a single step, giving 2; the trough to the right of
    // the thumb adds a page step of 3, giving 4.
    QTest::newRow("right arrow") << 0.99 << 2;
    QTest::newRow("trough") << 0.75 << 4;
}

// Mended fault: the message box opened while the button was still down, so the bar's repeat
// went on behind it and one click gave a box after every answered one.
void NavigationTest::clickOnTheScrollBarInQueryModeSpeaksOnItsRelease() {
    QFETCH(double, across);
    QFETCH(int, value);
    auto main = startInQueryMode();
    QVERIFY(main);
    const QString page = txtMain(main)->text();
    scriptedUi->clear();
    QScrollBar* bar = hsbMain(main);
    const QPoint at(int(bar->width() * across), bar->height() / 2);

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
    // The press moves the bar at once, but the message has to wait for the release.
    QCOMPARE(bar->value(), value);
    QVERIFY(scriptedUi->messages.isEmpty());
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
    // The message may come from the event loop after the release, so the check waits for it. The
    // processEvents() that follows lets a surplus message arrive before they are counted.
    QTRY_COMPARE(scriptedUi->messageTexts(), QStringList{UnQueryFirst});
    QCoreApplication::processEvents();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(bar->value(), value);
    QCOMPARE(txtMain(main)->text(), page);

    // A key gives its message at once, one for each press.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    // One message from the click and one from each of the two keys make 3. The bar went on by two
    // single steps, for instance from 2 to 4.
    QCOMPARE(scriptedUi->messages.size(), 3);
    QCOMPARE(bar->value(), value + 2);
    QCOMPARE(currentId(*main), qint64(1));
}

void NavigationTest::draggingShowsTheIndicator() {
    auto main = startProgramOn(pagedBook());
    QVERIFY(main);
    QScrollBar* bar = hsbMain(main);
    // Holding the slider down from code puts the bar in the same state as a thumb held with the
    // mouse.
    bar->setSliderDown(true);
    for (int value : {100, 269}) {
        bar->setSliderPosition(value);
        QVERIFY(cmdLocate(main)->isVisible());
        QCOMPARE(cmdLocate(main)->text(), QStringLiteral("Page  %1").arg(value));
        // The offset grows with the value: 100 gives 1380 * 1.15 * 100 / 269, about 590 twips, and
        // 269 gives 1587. The frame's own left edge is added in twips as well, and the sum is
        // turned into pixels just once.
        const double left = 1380 * (1.15 * value / 269) + Twips::fromPixelsX(famMove(main)->x());
        const double top = Twips::fromPixelsY(famMove(main)->y()) + 735 - 330 + 20;
        // One pixel of leeway covers the rounding between twips and whole pixels.
        QVERIFY(qAbs(cmdLocate(main)->x() - Twips::toPixelsX(left)) <= 1);
        QVERIFY(qAbs(cmdLocate(main)->y() - Twips::toPixelsY(top)) <= 1);
        QCOMPARE(currentId(*main), qint64(1)); // nothing moves while dragging
    }
    // The indicator's bottom edge lies just below the top of the scroll bar.
    const QPoint barTop = bar->mapTo(main->centralWidget(), QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get the edge. The
    // bar's top was mapped to the central widget so that both heights count from the same origin.
    QVERIFY(qAbs(cmdLocate(main)->geometry().bottom() + 1 - barTop.y() - Twips::toPixelsY(20)) <=
            1);
    bar->setSliderDown(false);
    QVERIFY(cmdLocate(main)->isHidden());
    QCOMPARE(bar->value(), 269);
    // The move waits for the release, and then goes straight to the section for 269 without
    // stopping at the one for 100.
    QCOMPARE(currentId(*main), qint64(7));
}

void NavigationTest::thumbReleasedWhereItStartedHidesTheIndicator() {
    auto main = startProgramOn(pagedBook());
    QVERIFY(main);
    // Section 2 is made current first, so that an unwanted return to the first section would be
    // noticed.
    datMain(main)->nextButton()->click();
    const QString page = txtMain(main)->text();
    QScrollBar* bar = hsbMain(main);
    bar->setSliderDown(true);
    bar->setSliderPosition(100);
    QVERIFY(cmdLocate(main)->isVisible());
    // Position and value are equal again before the release, so no change of value follows it. The
    // indicator must be hidden by the release itself.
    bar->setSliderPosition(bar->value());
    bar->setSliderDown(false);
    QVERIFY(cmdLocate(main)->isHidden());
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(currentId(*main), qint64(2));
    QVERIFY(scriptedUi->messages.isEmpty());
}

void NavigationTest::arrowsShiftThePageBySections() {
    QList<SectionRow> book;
    for (int id = 1; id <= 6; ++id)
        book.append(row(id, id));
    auto main = startProgramOn(book);
    QVERIFY(main);
    // The steps build on one another: each starts where the one before it left the book, so their
    // order cannot be changed freely.
    const struct {
        QToolButton* arrow;
        QString page;
    } steps[] = {
        {datMain(main)->nextButton(), "Section 2.\r\n\r\nSection 3.\r\n\r\nSection 4.\r\n\r\n"},
        {datMain(main)->previousButton(), "Section 1.\r\n\r\nSection 2.\r\n\r\nSection 3.\r\n\r\n"},
        {datMain(main)->previousButton(), "Section 1.\r\n\r\nSection 2.\r\n\r\nSection 3.\r\n\r\n"},
        {datMain(main)->lastButton(), "Section 6.\r\n\r\n"},
        {datMain(main)->nextButton(), "Section 6.\r\n\r\n"},
        {datMain(main)->firstButton(), "Section 1.\r\n\r\nSection 2.\r\n\r\nSection 3.\r\n\r\n"},
    };
    // An arrow moves the current section by one and the page shows up to three from there, so
    // consecutive pages overlap. At either end a further click changes nothing, and after the last
    // section there is nothing to fill the page with.
    for (const auto& step : steps) {
        QTest::mouseClick(step.arrow, Qt::LeftButton);
        QCOMPARE(txtMain(main)->text(), step.page);
        // Stepping past an end must not leave the record set without a current section, which
        // would make the next read fail.
        QVERIFY(main->book().hasCurrent());
    }
    QCOMPARE(datMain(main)->caption(), QString("Click to move around"));
    QVERIFY(scriptedUi->messages.isEmpty());
}

// The class with Q_OBJECT is defined in this .cpp, so its moc code has to be included here, after
// the definition.
ORRINDEL_TEST_MAIN(NavigationTest)
#include "test_navigation.moc"
