// The page on screen: its text from the current section on, its caption, the cut of a page
// that is too long, the highlight of the find text, and a redraw that fails half way.
#include "PageCases.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "book/BookDatabase.h"
#include "platform/Sqlite.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {
// Body and roman are variants, so that a row can also hold a NULL or a value that is not text.
SectionRow row(qint64 id, const QVariant& body, int page, const QVariant& roman = "Romans") {
    return {id, body, page, roman};
}
} // namespace

class PageTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void composition_data();
    void composition();
    void highlight_data();
    void highlight();
    void failedRedrawStillEndsTheRedraw();
};

void PageTest::composition_data() {
    addPageCompositionCases();
}

// The rows fix the book, the page length, the number of steps and the query; text, caption and
// first ID are what must come out.
void PageTest::composition() {
    QFETCH(QList<SectionRow>, book);
    QFETCH(int, perPage);
    QFETCH(int, moves);
    QFETCH(QString, query);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(qint64, firstId);

    auto main = startProgramOn(book);
    QVERIFY(main);
    // An empty query means the whole book. Otherwise the query is in force before the page length
    // is set and the arrows are clicked, so the moves count sections found by the query.
    if (!query.isEmpty()) {
        main.parts().session().setQueryActive(true);
        main->book().setRecordSource(query);
        main->book().refresh();
    }
    mnuPara(main, perPage)->trigger();
    for (int i = 0; i < moves; ++i)
        datMain(main)->nextButton()->click();

    QCOMPARE(txtMain(main)->text(), text);
    QCOMPARE(main->windowTitle(), caption);
    QCOMPARE(main->book().field("ID").toLongLong(), firstId);
    QVERIFY(scriptedUi->messages.isEmpty());
}

void PageTest::highlight_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("start"); // -1: no highlight, the focus stays in txtFind
    QTest::addColumn<int>("length");
    QTest::newRow("one character is never highlighted") << "T" << -1 << 0;
    // Offset 0 is a true match and must not be taken for "nothing found".
    QTest::newRow("a match at the first character") << "the" << 0 << 3;
    // "Lord" at 4 wins over the "lord" at 29.
    QTest::newRow("the first match, letter case ignored") << "LORD" << 4 << 4;
    // The first body has 33 characters and the blank line after it 4 (two CR LF pairs), so the
    // second starts at 37; "green" stands 25 further on, at 62.
    QTest::newRow("a match in the second section") << "green" << 62 << 5;
    QTest::newRow("not on the page") << "zebra" << -1 << 0;
}

void PageTest::highlight() {
    QFETCH(QString, find);
    QFETCH(int, start);
    QFETCH(int, length);
    auto main = startProgramOn({row(1, "The Lord is my shepherd; the lord", 1),
                                row(2, "He maketh me lie down in green pastures", 1)});
    QVERIFY(main);
    // The focus starts in the find box, so its place after the redraw tells whether a match was
    // highlighted.
    txtFind(main)->setFocus();
    txtFind(main)->setText(find);
    main.parts().session().redraw();
    if (start < 0) {
        QCOMPARE(txtMain(main)->selLength(), 0);
        QCOMPARE(QApplication::focusWidget(), txtFind(main));
    } else {
        QCOMPARE(txtMain(main)->selStart(), start);
        QCOMPARE(txtMain(main)->selLength(), length);
        QCOMPARE(txtMain(main)->selText().toLower(), find.toLower());
        QCOMPARE(QApplication::focusWidget(), txtMain(main));
    }
}

// A redraw that fails must still undo what it began: the wait cursor and the mark that a redraw is
// running.
void PageTest::failedRedrawStillEndsTheRedraw() {
    auto main = startProgramOn({row(1, "A", 1), row(2, "B", 1), row(3, "C", 2)});
    QVERIFY(main);
    {
        // The second section vanishes under the open book: the redraw fails on it.
        SqliteDatabase other(main->database()->path(), SqliteDatabase::Mode::ReadWrite);
        // The deletion goes through a second connection, closed at the end of the block, so the
        // open record set still counts on a section that is gone.
        other.exec("DELETE FROM tblMain WHERE ID = 2");
    }
    scriptedUi->clear();
    main.parts().session().redraw();
    // Null means that no override cursor is left on Qt's stack.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(scriptedUi->messageTexts().contains("Record is deleted."));
    QCOMPARE(main->book().field("ID").toLongLong(), qint64(1));

    // Once the section is back, the next redraw is not blocked.
    {
        SqliteDatabase other(main->database()->path(), SqliteDatabase::Mode::ReadWrite);
        // The rowid is given along with the ID, so the section returns under the key it had
        // before.
        other.exec("INSERT INTO tblMain(rowid, ID, body, page, roman) VALUES(2, 2, 'B', 1, 'x')");
    }
    main.parts().session().redraw();
    // The full page proves that the failed redraw did not leave the next one locked out.
    QCOMPARE(txtMain(main)->text(), QString("A\r\n\r\nB\r\n\r\nC\r\n\r\n"));
}

ORRINDEL_TEST_MAIN(PageTest)
#include "test_page.moc"
