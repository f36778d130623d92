// Find All through real keys: the list fills as the reader types, Enter shows the section in
// the main window, and the window stays until Esc.
#include "DesktopSession.h"

#include <QTest>

using namespace desktop;

class DesktopFindAllTest : public DesktopTest {
    Q_OBJECT
private slots:
    void typingListsAndEnterShowsTheSection();
};

void DesktopFindAllTest::typingListsAndEnterShowsTheSection() {
    QList<SectionRow> rows = simpleSections(12);
    rows[6].body = QString("Grace and peace from the seventh");
    rows[9].body = QString("peace once more");
    QVERIFY(startOn(rows));
    const QString before = program().mainCaption();
    program().key("ctrl+shift+f");
    QVERIFY(program().waitForWindow("Find All"));
    QVERIFY(waitFor([&] { return program().activeCaption() == "Find All"; }));
    program().typeText("peace");
    // The list fills after a pause of typing; Enter opens its first line once it has one.
    QVERIFY(waitFor([&] {
        program().key("Return");
        return program().mainCaption() != before;
    }));
    QVERIFY(program().mainCaption().startsWith("Orrindel - Section: Romans  pp.7-"));
    // The window stays, in front; Down and Enter open the next line.
    QCOMPARE(program().activeCaption(), QString("Find All"));
    program().key("Down");
    program().key("Return");
    QVERIFY(waitFor(
        [&] { return program().mainCaption().startsWith("Orrindel - Section: Romans  pp.10-"); }));
    program().key("Escape");
    QVERIFY(program().waitForNoWindow("Find All"));
}

QTEST_GUILESS_MAIN(DesktopFindAllTest)
#include "test_desktop_findall.moc"
