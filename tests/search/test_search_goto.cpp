/*
 * Drives the "Go to page" dialog and the section combo of the main window on a made-up book.
 * Before each test init() starts the program anew on gotoBook(); the tests then work the controls
 * and read back the current section ID, the page text and the messages recorded in scriptedUi.
 * Section IDs are 5000 plus the page, so an expected ID tells at once which page was reached. The
 * typed-page and combo tests take their input and expected ID from tables, where some IDs stand
 * for a refusal or for staying put.
 */
#include "OpenWindow.h"
#include "TestEnv.h"

#include "MainWindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// One section on every page but 20 and 100 to 111, so that page 100 has no section within
// eleven pages. Pages 200 to 210 belong to a writing whose title holds an apostrophe.
QList<SectionRow> gotoBook() {
    QList<SectionRow> rows;
    for (int page = 1; page <= 269; ++page) {
        // The long gap decides two rows of typedPage(). From 100 the eleven pages 100 to 110 are
        // empty and nothing moves, while from 102 the ten pages 102 to 111 are empty and page 112
        // is still reached.
        if (page == 20 || (page >= 100 && page <= 111))
            continue;
        const QString roman = page >= 200 && page <= 210 ? "Paul's Letter" : "Romans";
        rows.append({5000 + page, QStringLiteral("Page %1 text.").arg(page), page, roman});
    }
    return rows;
}

const QString rangeMessage = "Please enter or choose a number between 3 and 269";
} // namespace

class GotoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { clearSettings(); }
    void init();
    void cleanup();

    void dialogOffersPages3To269();
    void typedPage_data();
    void typedPage();
    void inAQuerySearchesTheQueryOnly();
    void comesBackWhenAnotherWindowIsActivated();
    void sectionComboGoesToTheWriting_data();
    void sectionComboGoesToTheWriting();

private:
    qint64 currentId() { return main->book().field("ID").toLongLong(); }
    QDialog* openGoto() {
        mnuTools(main, 4)->trigger();
        return openWindow<QDialog>(main.get(), "frmGoto");
    }
    StartedProgram main;
};

void GotoTest::init() {
    main = startProgramOn(gotoBook());
    QVERIFY(main);
    // Messages recorded during start-up must not count against the test.
    scriptedUi->clear();
}

void GotoTest::cleanup() {
    main.reset();
}

void GotoTest::dialogOffersPages3To269() {
    // A QPointer turns null when the dialog is destroyed, so waiting for !dialog proves that the
    // window is gone and not merely hidden.
    QPointer<QDialog> dialog = openGoto();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Go to page..."));
    // Pages 3 to 269 make 269 - 3 + 1 = 267 items, so index 266 holds the last page.
    QCOMPARE(child<QComboBox>(dialog, "cmbPage")->count(), 267);
    QCOMPARE(child<QComboBox>(dialog, "cmbPage")->itemText(0), QString("3"));
    QCOMPARE(child<QComboBox>(dialog, "cmbPage")->itemText(266), QString("269"));
    QCOMPARE(child<QComboBox>(dialog, "cmbPage")->currentText(), QString("3"));
    QVERIFY(child<QPushButton>(dialog, "cmdGoto", 0)->isDefault());
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
    QCOMPARE(tabChain(4), (QStringList{"cmdGoto(0)", "cmdGoto(1)", "cmbPage", "cmdGoto(0)"}));
    // Enter on a focused button presses that button, not the default one.
    child<QComboBox>(dialog, "cmbPage")->setCurrentText("50");
    child<QPushButton>(dialog, "cmdGoto", 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QPushButton>(dialog, "cmdGoto", 1), Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    // Had Enter reached the default button, page 50 would have been found and the ID would be
    // 5050.
    QCOMPARE(currentId(), 5001);
    dialog = openGoto();
    QTest::keyClick(child<QComboBox>(dialog, "cmbPage"), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    QCOMPARE(currentId(), 5001);
}

void GotoTest::typedPage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("id"); // -1: refused; 0: nothing moves
    QTest::newRow("2") << "2" << qint64(-1);
    QTest::newRow("270") << "270" << qint64(-1);
    QTest::newRow("269.5") << "269.5" << qint64(-1);
    QTest::newRow("letters") << "abc" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("3") << "3" << qint64(5003);
    QTest::newRow("269") << "269" << qint64(5269);
    QTest::newRow("leading number") << "15abc" << qint64(5015);
    QTest::newRow("leading blanks") << "  16" << qint64(5016);
    QTest::newRow("page without a section") << "20" << qint64(5021);
    // 12.5 is within the range, so it is accepted without a message and the dialog closes, but the
    // reader stays on the first section. 269.5 is above the range and is refused.
    QTest::newRow("fraction") << "12.5" << qint64(0);
    QTest::newRow("eleven empty pages") << "100" << qint64(0);
    QTest::newRow("ten empty pages") << "102" << qint64(5112);
}

void GotoTest::typedPage() {
    QFETCH(QString, typed);
    QFETCH(qint64, id);
    QPointer<QDialog> dialog = openGoto();
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
    // Typed as the reader types: into the focused box, where a completer would act.
    child<QComboBox>(dialog, "cmbPage")->setFocus();
    child<QComboBox>(dialog, "cmbPage")->lineEdit()->clear();
    QTest::keyClicks(child<QComboBox>(dialog, "cmbPage")->lineEdit(), typed);
    QTest::keyClick(child<QComboBox>(dialog, "cmbPage")->lineEdit(),
                    Qt::Key_Return); // the default button
    // By the time the key press returns, the search must be over and its flag down, for refused
    // input as well.
    QVERIFY(!main.parts().session().pageSearching());
    if (id < 0) {
        QCOMPARE(scriptedUi->messageTexts(), {rangeMessage});
        QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), child<QComboBox>(dialog, "cmbPage"));
        QCOMPARE(currentId(), 5001);
        return;
    }
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QTRY_VERIFY(!dialog);
    // The table's 0 stands for the section shown at the start, page 1 with ID 5001.
    QCOMPARE(currentId(), id == 0 ? 5001 : id);
    QVERIFY(txtMain(main)->text().startsWith(main->book().field("body").toString()));
}

void GotoTest::inAQuerySearchesTheQueryOnly() {
    // "Page 5" is in pages 5 and 50 to 59.
    cmdQuery(main, 0)->click();
    QDialog* query = openWindow<QDialog>(main.get(), "frmQuery");
    child<QLineEdit>(query, "txtQuery", 0)->setText("Page 5");
    child<QPushButton>(query, "cmdQuery", 0)->click();
    QCOMPARE(main->book().recordCount(), 11);
    scriptedUi->clear();

    QDialog* dialog = openGoto();
    child<QComboBox>(dialog, "cmbPage")->setCurrentText("45");
    // Pages 45 to 49 have sections in the book but not in the query, so the search runs on to page
    // 50.
    child<QPushButton>(dialog, "cmdGoto", 0)->click();
    QCOMPARE(currentId(), 5050);

    dialog = openGoto();
    // None of the eleven pages 30 to 40 is in the query, so the reader stays where the first jump
    // ended, without a message.
    child<QComboBox>(dialog, "cmbPage")->setCurrentText("30");
    child<QPushButton>(dialog, "cmdGoto", 0)->click();
    QCOMPARE(currentId(), 5050);
    QCOMPARE(scriptedUi->messages.size(), 0);
    QVERIFY(main.parts().session().queryActive());
}

void GotoTest::comesBackWhenAnotherWindowIsActivated() {
    QPointer<QDialog> dialog = openGoto();
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
    main->activateWindow();
    QTRY_COMPARE(scriptedUi->beeps, 1);
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
}

void GotoTest::sectionComboGoesToTheWriting_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint64>("id");
    // Page 200 is the first of the pages with this title, hence 5200.
    QTest::newRow("apostrophe") << "Paul's Letter" << qint64(5200);
    QTest::newRow("blanks around") << "  Paul's Letter " << qint64(5200);
    QTest::newRow("first writing") << "Romans" << qint64(5001);
    // 5030 is where the test starts from, so this row expects no movement.
    QTest::newRow("no section") << "Galatians" << qint64(5030);
}

void GotoTest::sectionComboGoesToTheWriting() {
    QFETCH(QString, title);
    QFETCH(qint64, id);
    // Starts away from both 5001 and 5200, so that a jump to either writing shows as a change of
    // ID.
    txtFind(main)->setText("Page 30 ");
    cmdFind(main, 2)->click();
    QCOMPARE(currentId(), 5030);
    scriptedUi->clear();

    // The program setting the list moves nothing; only the reader's choice does.
    cmbGoto(main)->setItemText(1, title);
    // setCurrentIndex() does not emit activated(), which is why the reader's choice is emitted by
    // hand further down.
    cmbGoto(main)->setCurrentIndex(1);
    QCOMPARE(currentId(), 5030);
    emit cmbGoto(main)->activated(1);
    QCOMPARE(currentId(), id);
    QVERIFY(txtMain(main)->text().startsWith(main->book().field("body").toString()));
    // A title that no section carries is reported like any failed find.
    QCOMPARE(scriptedUi->messages.isEmpty(), id != 5030);
}

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
ORRINDEL_TEST_MAIN(GotoTest)
#include "test_search_goto.moc"
