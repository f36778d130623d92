/*
 * Tests the window that lists section headers and jumps to the chosen one. Each test starts the
 * program on the six sections of headerBook(), opens the list with openHeaders(), and compares its
 * lines, title and stored section IDs with the book. Without a query the list begins at the
 * current section; in a query it begins at the query's first section, wherever the reader stands.
 * Opening the list must leave the current section and the page text alone, except when a section
 * can't be read, which also ends the query.
 */
#include "OpenWindow.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "platform/Sqlite.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
const QString longBody = "Second section, marked, with a body that runs well past the seventy "
                         "characters that a header line shows.";

// Three bodies hold "marked" (3002, 40000 and 100000), which is what the query tests look for.
// 40000 is too large for a signed 16-bit number, and 70000 and 100000 for an unsigned one.
QList<SectionRow> headerBook() {
    return {
        {3001, "   First section with leading blanks  ", 1, "Romans"},
        {3002, longBody, 1, "Romans"},
        {3003, "short", 2, "Romans"},
        // IDs past 16 bits must still lead to their own sections.
        {40000, "above sixteen bits, marked", 3, "Romans"},
        {70000, "further", 3, "Romans"},
        {100000, "last one, marked", 4, "Romans"},
    };
}

// The section ID each line of the list stands for, in list order.
std::vector<qint64> headerIds(const QDialog* headers) {
    // The ID is kept in each item's Qt::UserRole data, apart from the visible text, so lines with
    // the same page can still be told apart.
    std::vector<qint64> ids;
    const QListWidget* list = child<QListWidget>(headers, "lstAll");
    for (int row = 0; row < list->count(); ++row)
        ids.push_back(list->item(row)->data(Qt::UserRole).toLongLong());
    return ids;
}
} // namespace

class HeadersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { clearSettings(); }
    void init();
    void cleanup();

    void listsFromTheCurrentPageOnward();
    void goesToTheChosenSection_data();
    void goesToTheChosenSection();
    void nothingSelectedDoesNothing();
    void tabOrderAndKeys();
    void listStopsAt500();
    void queryListsItsSectionsFromTheFirst();
    void unreadableSectionEndsTheListAndTheQuery();
    void comesBackWhenAnotherWindowIsActivated();

private:
    qint64 currentId() { return main->book().field("ID").toLongLong(); }
    QDialog* openHeaders() {
        // The window is looked up by name after the click. Its list is filled on opening, so a
        // test that moves in the book has to open it again to see the new start.
        cmdGoTo(main)->click();
        return openWindow<QDialog>(main.get(), "frmHeaders");
    }
    StartedProgram main;
};

void HeadersTest::init() {
    main = startProgramOn(headerBook());
    QVERIFY(main);
    scriptedUi->clear();
}

void HeadersTest::cleanup() {
    main.reset();
}

void HeadersTest::listsFromTheCurrentPageOnward() {
    QPointer<QDialog> headers = openHeaders();
    QVERIFY(headers && headers->isVisible());
    QCOMPARE(child<QListWidget>(headers, "lstAll")->count(), 6);
    // Blanks at both ends of the body are trimmed, and the dots follow even when nothing was cut
    // off. The two blanks after the page number belong to the line's format.
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(0)->text(),
             QString(" Page: 1  First section with leading blanks..."));
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(1)->text(),
             " Page: 1  " + longBody.left(70) + "...");
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(2)->text(), QString(" Page: 2  short..."));
    QCOMPARE(headers->windowTitle(), QString("All headers from current page onward (6 displayed)"));
    child<QPushButton>(headers, "cmdAll")->click();
    QTRY_VERIFY(!headers);

    // The find moves to 3003, the third section, so the second list must lose its first two lines
    // and hold 6 - 2 = 4.
    txtFind(main)->setText("short");
    cmdFind(main, 2)->click();
    const QString page = txtMain(main)->text();
    txtMain(main)->select(2, 3); // a redraw would not keep this
    headers = openHeaders();     // built afresh from the section now at the top
    QCOMPARE(child<QListWidget>(headers, "lstAll")->count(), 4);
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(0)->text(), QString(" Page: 2  short..."));
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(3)->text(),
             QString(" Page: 4  last one, marked..."));
    QCOMPARE(headerIds(headers), (std::vector<qint64>{3003, 40000, 70000, 100000}));
    QCOMPARE(headers->windowTitle(), QString("All headers from current page onward (4 displayed)"));
    // The first line is both current and selected on opening, so the OK button has a target at
    // once.
    QCOMPARE(child<QListWidget>(headers, "lstAll")->currentRow(), 0);
    QVERIFY(child<QListWidget>(headers, "lstAll")->item(0)->isSelected());
    QCOMPARE(currentId(), 3003);
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(txtMain(main)->selStart(), 2);
    QCOMPARE(txtMain(main)->selLength(), 3);
}

void HeadersTest::goesToTheChosenSection_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("id");
    // Rows count from 0 in the list opened at the first section: row 3 is the fourth section,
    // 40000. Each row of this table expects an ID other than the starting 3001.
    QTest::newRow("button") << "button" << 3 << qint64(40000);
    QTest::newRow("enter") << "enter" << 4 << qint64(70000);
    QTest::newRow("double-click") << "double-click" << 5 << qint64(100000);
    QTest::newRow("small ID") << "button" << 2 << qint64(3003);
}

void HeadersTest::goesToTheChosenSection() {
    QFETCH(QString, way);
    QFETCH(int, row);
    QFETCH(qint64, id);
    QPointer<QDialog> headers = openHeaders();
    // For the double-click no row is set beforehand, so the mouse itself has to pick the line.
    if (way != "double-click")
        child<QListWidget>(headers, "lstAll")->setCurrentRow(row);
    if (way == "button") {
        child<QPushButton>(headers, "cmdOk")->click();
    } else if (way == "enter") {
        QTest::keyClick(child<QListWidget>(headers, "lstAll"), Qt::Key_Return);
    } else {
        // visualItemRect() answers in viewport coordinates, so the mouse events must be sent to
        // the viewport and not to the list widget.
        const QPoint at = child<QListWidget>(headers, "lstAll")
                              ->visualItemRect(child<QListWidget>(headers, "lstAll")->item(row))
                              .center();
        // The platform's order: a click, then the double-click.
        QTest::mouseClick(child<QListWidget>(headers, "lstAll")->viewport(), Qt::LeftButton, {},
                          at);
        QTest::mouseDClick(child<QListWidget>(headers, "lstAll")->viewport(), Qt::LeftButton, {},
                           at);
    }
    // The jump has to be done when the click or key press returns; the window's destruction may
    // take a few more events and is waited for below.
    QCOMPARE(currentId(), id);
    QVERIFY(txtMain(main)->text().startsWith(main->book().field("body").toString()));
    QCOMPARE(scriptedUi->messages.size(), 0);
    QTRY_VERIFY(!headers);
}

void HeadersTest::nothingSelectedDoesNothing() {
    QPointer<QDialog> headers = openHeaders();
    // clearSelection() leaves the current row as it was, so row 0 is still current here. Both OK
    // and Enter must therefore go by the selection.
    child<QListWidget>(headers, "lstAll")->clearSelection();
    child<QPushButton>(headers, "cmdOk")->click();
    QTest::keyClick(child<QListWidget>(headers, "lstAll"), Qt::Key_Return);
    QCOMPARE(currentId(), 3001);
    QVERIFY(headers && headers->isVisible());
}

void HeadersTest::tabOrderAndKeys() {
    QPointer<QDialog> headers = openHeaders();
    QTRY_VERIFY(QApplication::activeWindow() == headers);
    // The fourth entry is the first one again, which shows that the ring has three stops.
    QCOMPARE(tabChain(4), (QStringList{"lstAll", "cmdAll", "cmdOk", "lstAll"}));
    QTest::keyClick(child<QListWidget>(headers, "lstAll"), Qt::Key_Escape); // the cancel button
    QTRY_VERIFY(!headers);
    QCOMPARE(currentId(), 3001);

    // Enter on the focused "Close" closes; it does not go to the selected line.
    headers = openHeaders();
    QTRY_VERIFY(QApplication::activeWindow() == headers);
    // Row 3 would lead to 40000, so an ID of 3001 at the end proves that Enter did not act on the
    // list.
    child<QListWidget>(headers, "lstAll")->setCurrentRow(3);
    child<QPushButton>(headers, "cmdAll")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QPushButton>(headers, "cmdAll"), Qt::Key_Return);
    QTRY_VERIFY(!headers);
    QCOMPARE(currentId(), 3001);
}

void HeadersTest::listStopsAt500() {
    // Ends the program from init() first. An assignment alone would start the second program while
    // the first was still running.
    main.reset();
    main = startProgramOn(simpleSections(600));
    QPointer<QDialog> headers = openHeaders();
    QCOMPARE(child<QListWidget>(headers, "lstAll")->count(), 500);
    QCOMPARE(headerIds(headers).size(), size_t(500));
    // IDs in this book run 1000, 1010, 1020 and so on. The 500th line has index 499 and so the ID
    // 1000 + 4990 = 5990.
    QCOMPARE(headerIds(headers).back(), qint64(1000 + 10 * 499));
    // The body ends in a full stop of its own, which together with the added dots makes four.
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(499)->text(),
             QString(" Page: 500  Section 500 text...."));
    // The title counts the lines shown, not the 600 sections of the book.
    QCOMPARE(headers->windowTitle(),
             QString("All headers from current page onward (500 displayed)"));
    QCOMPARE(currentId(), 1000);
}

void HeadersTest::queryListsItsSectionsFromTheFirst() {
    cmdQuery(main, 0)->click();
    QDialog* query = openWindow<QDialog>(main.get(), "frmQuery");
    child<QLineEdit>(query, "txtQuery", 0)->setText("marked");
    child<QPushButton>(query, "cmdQuery", 0)->click();
    QCOMPARE(currentId(), 3002);
    // Moves to the query's second section, so that a list built from the current section would
    // lack 3002.
    datMain(main)->moveNext();
    QCOMPARE(currentId(), 40000);
    const QString page = txtMain(main)->text();
    scriptedUi->clear();

    QPointer<QDialog> headers = openHeaders();
    // Unlike the list of the whole book, this one starts before the current section, and reading
    // it through must not move the reader off 40000.
    QCOMPARE(headerIds(headers), (std::vector<qint64>{3002, 40000, 100000}));
    QCOMPARE(headers->windowTitle(), QString("Headers from your 'Query' (3 displayed)"));
    QCOMPARE(currentId(), 40000);
    QCOMPARE(txtMain(main)->text(), page);

    child<QListWidget>(headers, "lstAll")->setCurrentRow(2);
    child<QPushButton>(headers, "cmdOk")->click();
    QCOMPARE(currentId(), 100000);
    // Jumping from the list moves within the query and does not end it.
    QVERIFY(main.parts().session().queryActive());
    QCOMPARE(scriptedUi->messages.size(), 0);
}

void HeadersTest::unreadableSectionEndsTheListAndTheQuery() {
    cmdQuery(main, 0)->click();
    QDialog* query = openWindow<QDialog>(main.get(), "frmQuery");
    child<QLineEdit>(query, "txtQuery", 0)->setText("marked");
    child<QPushButton>(query, "cmdQuery", 0)->click();
    QVERIFY(main.parts().session().queryActive());
    // Removed from the file behind the query's back: its fields can no longer be read.
    SqliteDatabase(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite)
        .exec("DELETE FROM tblMain WHERE ID = 40000");
    scriptedUi->clear();

    QPointer<QDialog> headers = openHeaders();
    QVERIFY(headers && headers->isVisible());
    // A list that was cut short gets this plain title, without a count.
    QCOMPARE(headers->windowTitle(), QString("All Headers"));
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QCOMPARE(child<QListWidget>(headers, "lstAll")->count(), 1);
    // 3002 was read before the failure and stays listed. 100000 comes after the removed section
    // and is not reached, though it is still in the file.
    QCOMPARE(headerIds(headers), std::vector<qint64>{3002});
    QVERIFY(!main.parts().session().queryActive());
    // The program falls back to the whole book at its first section, which lies outside the query,
    // and gives no message.
    QCOMPARE(main->book().recordSource(), QString("tblMain"));
    QCOMPARE(currentId(), 3001);
    QVERIFY(txtMain(main)->text().startsWith("   First section"));
}

void HeadersTest::comesBackWhenAnotherWindowIsActivated() {
    QPointer<QDialog> headers = openHeaders();
    QTRY_VERIFY(QApplication::activeWindow() == headers);
    main->activateWindow();
    QTRY_COMPARE(scriptedUi->beeps, 1);
    QTRY_VERIFY(QApplication::activeWindow() == headers);
    // A QPointer that is still set shows that this is the same window, its list intact, and not a
    // new one opened in its place.
    QVERIFY(headers);
    QCOMPARE(child<QListWidget>(headers, "lstAll")->count(), 6);
}

ORRINDEL_TEST_MAIN(HeadersTest)
#include "test_search_headers.moc"
