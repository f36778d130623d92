/*
 * Tests the query dialog, which narrows the book to the sections matching up to seven terms joined
 * by AND or OR, and the query mode that follows. A test opens the dialog with openQuery(), enters
 * terms with fill() and applies them, then checks the messages, the current section and the book's
 * record source, which is "tblMain" whenever the whole book is shown. While a query is active the
 * finds keep to its sections and the section combo refuses, until UnQuery restores the book. Each
 * test starts a new program, so no query carries over.
 */
#include "OpenWindow.h"
#include "ReaderMessages.h"
#include "TestEnv.h"

#include "MainWindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
// Thirteen sections with IDs 2001 to 2019 without a gap at the joins: six with fruit names and
// quotes, twelve with "zeal" and a number, and one in "Hebrews", the target for the section combo.
QList<SectionRow> queryBook() {
    QList<SectionRow> rows = {
        {2001, "apple", 1, "Romans"},
        {2002, "banana cherry", 1, "Romans"},
        {2003, "apple banana", 2, "Romans"},
        {2004, "cherry", 2, "Romans"},
        {2005, "apple banana cherry", 3, "Romans"},
        {2006, "the Lord's \"word\"", 3, "Romans"},
    };
    for (int k = 0; k < 12; ++k)
        rows.append({2007 + k, QStringLiteral("zeal %1").arg(k), 4 + k, "Romans"});
    rows.append({2019, "plain text", 16, "Hebrews"});
    return rows;
}

// Must match the program's text to the letter, line ends included, since the tests compare whole
// messages.
QString countMessage(int count) {
    return QStringLiteral("Query Results:\r\n\r\nThere were %1 paragraph/sections found.\r\n\r\n"
                          "To see a nice list of their headers choose the VIEW menu then the "
                          "HEADERS INDEX option.")
        .arg(count);
}

// The answer of the section combo during a query. The scroll bar answers with UnQueryFirst
// instead.
const QString refusedInQuery =
    "You can't use this tool in a query. Press the UnQuery button if need be.";
} // namespace

class QueryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { clearSettings(); }
    void init();
    void cleanup();

    void queryNarrowsTheBook_data();
    void queryNarrowsTheBook();
    void emptyFirstTermOnlyWarns();
    void queryFindingNothingReturnsToTheWholeBook();
    void queryModeScopesFindsAndRefusesTheSectionCombo();
    void headerIndexInsteadOfTheCount();
    void clearFormCancelAndReopen();
    void losingActivationReloadsTheDialog();
    void focusEnteringATermSelectsIt();
    void tabOrderAndKeys();
    void unQueryWithoutAQueryGoesToTheFirstSection();
    void engineErrorWhileApplying();

private:
    qint64 currentId() { return main->book().field("ID").toLongLong(); }
    QDialog* openQuery() {
        // Two sets of buttons share the name cmdQuery. On the main window 0 opens the dialog and 1
        // is UnQuery; in the dialog 0 applies, 1 clears the form and 2 cancels.
        cmdQuery(main, 0)->click();
        return openWindow<QDialog>(main.get(), "frmQuery");
    }
    void fill(QDialog* dialog, const QStringList& terms, const QStringList& andOr = {}) {
        // All seven boxes are written, because value() gives an empty string past the end of the
        // list, so terms left from before are wiped. Combos not named in andOr keep their setting.
        for (int k = 0; k < 7; ++k)
            child<QLineEdit>(dialog, "txtQuery", k)->setText(terms.value(k));
        for (int k = 0; k < andOr.size(); ++k)
            child<QComboBox>(dialog, "cboAndOr", k)->setCurrentText(andOr[k]);
    }
    QList<qint64> idsInBook() {
        QList<qint64> ids;
        // Walks the real recordset and so moves the current section. The final moveFirst() leaves
        // it on the first section, so any check of currentId() has to come before this call.
        Recordset& book = main->book();
        for (book.moveFirst(); !book.eof(); book.moveNext())
            ids.append(book.field("ID").toLongLong());
        book.moveFirst();
        return ids;
    }
    StartedProgram main;
};

void QueryTest::init() {
    main = startProgramOn(queryBook());
    QVERIFY(main);
    scriptedUi->clear();
}

void QueryTest::cleanup() {
    main.reset();
}

void QueryTest::queryNarrowsTheBook_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("andOr");
    QTest::addColumn<QList<qint64>>("ids");
    // Read as apple OR (banana AND cherry): 2001, 2003 and 2005 hold apple, and 2002 and 2005 hold
    // both of the others. Taken from left to right it would give 2002 and 2005.
    QTest::newRow("AND binds before OR")
        << QStringList{"apple", "banana", "cherry"} << QStringList{"OR", "AND"}
        << QList<qint64>{2001, 2002, 2003, 2005};
    // The combo of the empty row stands unused: apple AND banana AND cherry.
    QTest::newRow("empty rows are skipped")
        << QStringList{"apple", "banana", "", "cherry"} << QStringList{"AND", "OR", "AND"}
        << QList<qint64>{2005};
    // The combo just before a filled box joins it to the terms above, here the sixth one with OR.
    // With the first combo's AND the result would be 2005 alone.
    QTest::newRow("seventh row") << QStringList{"apple", "", "", "", "", "", "cherry"}
                                 << QStringList{"AND", "AND", "AND", "AND", "AND", "OR"}
                                 << QList<qint64>{2001, 2002, 2003, 2004, 2005};
    // Quotes of both kinds reach the search as plain characters, and the small "l" still finds
    // "Lord's".
    QTest::newRow("quotes as typed")
        << QStringList{"lord's \"word\""} << QStringList{} << QList<qint64>{2006};
    QList<qint64> zeal;
    for (int k = 0; k < 12; ++k)
        zeal.append(2007 + k);
    QTest::newRow("twelve") << QStringList{"ZEAL"} << QStringList{} << zeal;
    // Trimming would find the same twelve sections. That the blank is kept shows in the find box
    // and the session's terms, which are compared with the term as typed.
    QTest::newRow("blanks are a term") << QStringList{"zeal "} << QStringList{} << zeal;
}

void QueryTest::queryNarrowsTheBook() {
    QFETCH(QStringList, terms);
    QFETCH(QStringList, andOr);
    QFETCH(QList<qint64>, ids);
    QPointer<QDialog> dialog = openQuery();
    QVERIFY(dialog);
    fill(dialog, terms, andOr);
    child<QPushButton>(dialog, "cmdQuery", 0)->click();

    // One message is expected, so the count is reported once and nothing else with it.
    QCOMPARE(scriptedUi->messageTexts(), {countMessage(int(ids.size()))});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QVERIFY(main.parts().session().queryActive());
    QVERIFY(main->book().recordSource() != "tblMain");
    QCOMPARE(currentId(), ids.first());
    // Applying a query also puts its first term into the main window's find box.
    QCOMPARE(txtFind(main)->text(), terms.first());
    QTRY_VERIFY(!dialog);
    QCOMPARE(main.parts().session().queryTerms().value(0), terms.first());
    // Comes last because idsInBook() moves through the book.
    QCOMPARE(idsInBook(), ids);
}

void QueryTest::emptyFirstTermOnlyWarns() {
    QPointer<QDialog> dialog = openQuery();
    // The second box holds a term that would find something, but a query without a first term is
    // refused and focus goes back to the first box.
    fill(dialog, {"", "apple"});
    child<QPushButton>(dialog, "cmdQuery", 0)->click();
    QCOMPARE(scriptedUi->messageTexts(),
             {"Please enter some text to look for in at least the first text box."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), child<QLineEdit>(dialog, "txtQuery", 0));
    QVERIFY(!main.parts().session().queryActive());
    QCOMPARE(main->book().recordSource(), QString("tblMain"));
    QCOMPARE(currentId(), 2001);
}

void QueryTest::queryFindingNothingReturnsToTheWholeBook() {
    txtFind(main)->setText("plain"); // away from the first section
    cmdFind(main, 2)->click();
    QCOMPARE(currentId(), 2019);
    scriptedUi->clear();

    QPointer<QDialog> dialog = openQuery();
    fill(dialog, {"nowhere"});
    QTest::keyClick(child<QLineEdit>(dialog, "txtQuery", 0), Qt::Key_Return); // the default button
    QCOMPARE(scriptedUi->messageTexts(), {EmptyQuery});
    QVERIFY(!main.parts().session().queryActive());
    QCOMPARE(main->book().recordSource(), QString("tblMain"));
    // The reader lands on the first section and not on 2019, where the query was started.
    QCOMPARE(currentId(), 2001);
    QVERIFY(txtMain(main)->text().startsWith("apple"));
    QCOMPARE(txtFind(main)->text(), QString("nowhere"));
    QTRY_VERIFY(!dialog);
    // The terms are remembered even though the query found nothing.
    QCOMPARE(main.parts().session().queryTerms().value(0), QString("nowhere"));

    // The section combo works again at once.
    scriptedUi->clear();
    const int hebrews = cmbGoto(main)->findText("Hebrews");
    cmbGoto(main)->setCurrentIndex(hebrews);
    emit cmbGoto(main)->activated(hebrews);
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QCOMPARE(currentId(), 2019);
}

void QueryTest::queryModeScopesFindsAndRefusesTheSectionCombo() {
    QDialog* dialog = openQuery();
    // Finds 2001, 2003 and 2005. The section in "Hebrews", 2019, is not among them.
    fill(dialog, {"apple"});
    child<QPushButton>(dialog, "cmdQuery", 0)->click();
    QCOMPARE(scriptedUi->messageTexts(), {countMessage(3)});
    scriptedUi->clear();

    const QString page = txtMain(main)->text();
    const int hebrews = cmbGoto(main)->findText("Hebrews");
    cmbGoto(main)->setCurrentIndex(hebrews);
    emit cmbGoto(main)->activated(hebrews);
    QCOMPARE(scriptedUi->messageTexts(), {refusedInQuery});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Exclamation);
    // The refused choice stays visible in the combo, while the section and the page text do not
    // change.
    QCOMPARE(cmbGoto(main)->currentText(), QString("Hebrews"));
    QCOMPARE(currentId(), 2001);
    QCOMPARE(txtMain(main)->text(), page);

    // Finds cover the query's sections only: 2002 and 2004 hold "cherry" but are not in it.
    scriptedUi->clear();
    txtFind(main)->setText("cherry");
    cmdFind(main, 2)->click();
    QCOMPARE(currentId(), 2005);
    // The book has twelve sections with "zeal", but none in the query, so the reader stays on 2005
    // and is told so.
    txtFind(main)->setText("zeal");
    cmdFind(main, 2)->click();
    QCOMPARE(currentId(), 2005);
    QVERIFY(scriptedUi->messageTexts().contains(
        "There were no more paragraphs found containing your search text."));

    scriptedUi->clear();
    // UnQuery goes to the first section of the book, not to the one last shown in the query.
    cmdQuery(main, 1)->click();
    QVERIFY(!main.parts().session().queryActive());
    QCOMPARE(main->book().recordSource(), QString("tblMain"));
    QCOMPARE(currentId(), 2001);
    emit cmbGoto(main)->activated(hebrews);
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QCOMPARE(currentId(), 2019);
}

void QueryTest::headerIndexInsteadOfTheCount() {
    QDialog* dialog = openQuery();
    // "banana" is in 2002, 2003 and 2005. With the box checked, the list of their headers takes
    // the place of the count message.
    fill(dialog, {"banana"});
    child<QCheckBox>(dialog, "chkHeader")->setChecked(true);
    child<QPushButton>(dialog, "cmdQuery", 0)->click();
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QPointer<QDialog> headers = openWindow<QDialog>(main.get(), "frmHeaders");
    QVERIFY(headers && headers->isVisible());
    QCOMPARE(headers->windowTitle(), QString("Headers from your 'Query' (3 displayed)"));
    QCOMPARE(child<QListWidget>(headers, "lstAll")->count(), 3);
    QCOMPARE(child<QListWidget>(headers, "lstAll")->item(0)->text(),
             QString(" Page: 1  banana cherry..."));
    QCOMPARE(currentId(), 2002);
    QVERIFY(main.parts().session().queryActive());
    // The list must end up as the active window after the query dialog has closed.
    QTRY_VERIFY(QApplication::activeWindow() == headers);
    QCOMPARE(scriptedUi->beeps, 0); // the closing dialog does not call the index back
}

void QueryTest::clearFormCancelAndReopen() {
    QPointer<QDialog> dialog = openQuery();
    for (QComboBox* combo : childArray<QComboBox>(dialog, "cboAndOr", 6))
        QCOMPARE(combo->currentText(), QString("AND"));
    QVERIFY(!child<QCheckBox>(dialog, "chkHeader")->isChecked());
    fill(dialog, {"a", "b", "c", "d", "e", "f", "g"});
    // Clearing sets the combos to OR, although the dialog opens with AND.
    child<QPushButton>(dialog, "cmdQuery", 1)->click();
    for (QLineEdit* box : childArray<QLineEdit>(dialog, "txtQuery", 7))
        QCOMPARE(box->text(), QString());
    for (QComboBox* combo : childArray<QComboBox>(dialog, "cboAndOr", 6))
        QCOMPARE(combo->currentText(), QString("OR"));

    fill(dialog, {"apple", "", "pear"});
    child<QCheckBox>(dialog, "chkHeader")->setChecked(true);
    // Cancelling applies nothing but still keeps the terms, as the reopened dialog shows.
    QTest::keyClick(child<QLineEdit>(dialog, "txtQuery", 2), Qt::Key_Escape); // the cancel button
    QTRY_VERIFY(!dialog);
    QCOMPARE(main->book().recordSource(), QString("tblMain"));
    QCOMPARE(scriptedUi->messages.size(), 0);

    dialog = openQuery();
    QCOMPARE(child<QLineEdit>(dialog, "txtQuery", 0)->text(), QString("apple"));
    QCOMPARE(child<QLineEdit>(dialog, "txtQuery", 2)->text(), QString("pear"));
    // fill() left the combos at the OR set by clearing, so AND here shows that combos are not
    // remembered, and neither is the check box.
    for (QComboBox* combo : childArray<QComboBox>(dialog, "cboAndOr", 6))
        QCOMPARE(combo->currentText(), QString("AND"));
    QVERIFY(!child<QCheckBox>(dialog, "chkHeader")->isChecked());
}

void QueryTest::losingActivationReloadsTheDialog() {
    QPointer<QDialog> first = openQuery();
    QTRY_VERIFY(QApplication::activeWindow() == first);
    fill(first, {"apple", "pear"}, {"OR"});
    child<QCheckBox>(first, "chkHeader")->setChecked(true);

    main->activateWindow();
    // The dialog does not take the focus back as the page and header windows do. It is destroyed
    // and a new one opens, with the terms kept and the combos and check box at their defaults.
    QTRY_VERIFY(!first);
    QDialog* again = openWindow<QDialog>(main.get(), "frmQuery");
    QVERIFY(again && again->isVisible());
    QCOMPARE(child<QLineEdit>(again, "txtQuery", 0)->text(), QString("apple"));
    QCOMPARE(child<QLineEdit>(again, "txtQuery", 1)->text(), QString("pear"));
    QCOMPARE(child<QComboBox>(again, "cboAndOr", 0)->currentText(), QString("AND"));
    QVERIFY(!child<QCheckBox>(again, "chkHeader")->isChecked());
    QTRY_VERIFY(QApplication::activeWindow() == again);
}

void QueryTest::focusEnteringATermSelectsIt() {
    QDialog* dialog = openQuery();
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
    child<QLineEdit>(dialog, "txtQuery", 3)->setText("several words");
    // With this reason QLineEdit does not select its text by itself, as it would for a Tab, so the
    // selection has to come from the dialog.
    child<QLineEdit>(dialog, "txtQuery", 3)->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(child<QLineEdit>(dialog, "txtQuery", 3)->selectedText(), QString("several words"));
}

void QueryTest::tabOrderAndKeys() {
    QPointer<QDialog> dialog = openQuery();
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
    QStringList expected;
    // Terms and combos alternate, and the seventh term has no combo after it: 7 + 6 stops, then
    // three buttons, the check box and the first box again make 18 entries.
    for (int k = 0; k < 7; ++k) {
        expected << QStringLiteral("txtQuery(%1)").arg(k);
        if (k < 6)
            expected << QStringLiteral("cboAndOr(%1)").arg(k);
    }
    expected << "cmdQuery(0)"
             << "cmdQuery(1)"
             << "cmdQuery(2)"
             << "chkHeader"
             << "txtQuery(0)";
    QCOMPARE(tabChain(int(expected.size())), expected);

    // Enter on the focused "Clear Form" clears; it does not apply the query.
    fill(dialog, {"apple"});
    child<QPushButton>(dialog, "cmdQuery", 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QPushButton>(dialog, "cmdQuery", 1), Qt::Key_Return);
    QCOMPARE(child<QLineEdit>(dialog, "txtQuery", 0)->text(), QString());
    QVERIFY(!main.parts().session().queryActive());
    QCOMPARE(scriptedUi->messages.size(), 0);
    // Back in a term box, Enter is the default button's again.
    fill(dialog, {"apple"});
    child<QLineEdit>(dialog, "txtQuery", 0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QLineEdit>(dialog, "txtQuery", 0), Qt::Key_Return);
    QVERIFY(main.parts().session().queryActive());
}

void QueryTest::unQueryWithoutAQueryGoesToTheFirstSection() {
    // Matches "zeal 5", whose ID is 2007 + 5 = 2012, to move away from the first section.
    txtFind(main)->setText("zeal 5");
    cmdFind(main, 2)->click();
    QCOMPARE(currentId(), 2012);
    cmdQuery(main, 1)->click();
    QCOMPARE(currentId(), 2001);
    QVERIFY(txtMain(main)->text().startsWith("apple"));
    QCOMPARE(scriptedUi->messages.size(), 0);
}

void QueryTest::engineErrorWhileApplying() {
    QPointer<QDialog> dialog = openQuery();
    // The bracket is never closed, so the search engine rejects the pattern while the query is
    // being applied.
    fill(dialog, {"[abc"});
    child<QPushButton>(dialog, "cmdQuery", 0)->click();
    QCOMPARE(scriptedUi->messageTexts(), {"Error in Displaying Query: \n\nInvalid pattern string"});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::None);
    QVERIFY(dialog && dialog->isVisible());
    // No override cursor may be left behind when applying ends in an error.
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Query mode stays on until UnQuery, the dialog closed or not: the section combo and the
    // scroll bar refuse, and the page does not move.
    const int hebrews = cmbGoto(main)->findText("Hebrews");
    // The first round runs with the dialog open, the second after it was cancelled. Messages are
    // cleared in both, so each must bring the two refusals afresh, first the combo's and then the
    // scroll bar's.
    for (bool dialogOpen : {true, false}) {
        if (!dialogOpen)
            child<QPushButton>(dialog, "cmdQuery", 2)->click();
        scriptedUi->clear();
        QVERIFY(main.parts().session().queryActive());
        cmbGoto(main)->setCurrentIndex(hebrews);
        emit cmbGoto(main)->activated(hebrews);
        hsbMain(main)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(scriptedUi->messageTexts(), (QStringList{refusedInQuery, UnQueryFirst}));
        QCOMPARE(currentId(), 2001);
    }
    QTRY_VERIFY(!dialog);

    // UnQuery ends the mode even though no query result was ever shown, and the combo then reaches
    // 2019 without a message.
    cmdQuery(main, 1)->click();
    QVERIFY(!main.parts().session().queryActive());
    QCOMPARE(currentId(), 2001);
    scriptedUi->clear();
    emit cmbGoto(main)->activated(hebrews);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(currentId(), 2019);
}

ORRINDEL_TEST_MAIN(QueryTest)
#include "test_search_query.moc"
