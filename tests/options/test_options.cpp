/*
 * Drives the options dialog through its named controls and checks what reaches the live settings,
 * the page and the menu check marks. Each test starts the program on a small book, opens the
 * dialog from the Tools menu, changes something and then leaves by OK, by Cancel or by activating
 * another window. Font and colour choices come from answers queued in scriptedUi before the button
 * is clicked, except in the last test, which passes the request on to the real font dialog. The
 * dialog is held in a QPointer, which turns null once it is destroyed, and the tests wait for that
 * before reading the settings.
 */
#include "NamedChild.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "options/OptionsDialog.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The dialog is looked up among the main window's children after the menu action returns, so this
// works only because the dialog does not block while it is open. The result is null if none was
// opened.
QPointer<OptionsDialog> openOptions(MainWindow* main) {
    mnuTools(main, 1)->trigger();
    return main->findChild<OptionsDialog*>("frmOptions");
}

TextBox* sample(OptionsDialog* options) {
    return child<TextBox>(options, "txtSample");
}

// The entries run from 1 to 10, so index 9 means ten sections per page.
QComboBox* sectionsPerPage(OptionsDialog* options) {
    return child<QComboBox>(options, "cboParagraphsPerPage");
}

// The display fields the dialog edits, for comparing before and after.
QVariantList displayFields(const Preferences& s) {
    // The font is compared by its separate properties, not as a whole QFont. The accent switch is
    // not in this list, so a test that changes it has to check it separately.
    return {s.font.family(),     s.font.pointSize(), s.font.bold(), s.font.italic(),
            s.paragraphsPerPage, s.foreColor,        s.backColor};
}
} // namespace

class OptionsTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();

    void cancelAndDeactivationLeaveTheSettings_data();
    void cancelAndDeactivationLeaveTheSettings();
    void okAppliesTenSectionsAndMovesTheCheckMark();
    void accentSwitchReachesTheNextFind();
    void fontSizeIsKeptAsAWholeNumber_data();
    void fontSizeIsKeptAsAWholeNumber();
    void optionsFromTheMenuStayOpen();
    void fontDialogStartsOnTheDrawnFace_data();
    void fontDialogStartsOnTheDrawnFace();
};

// Qt Test runs this after each test function and each data row, so unused answers and recorded
// requests do not leak into the next one.
void OptionsTest::cleanup() {
    scriptedUi->clear();
}

void OptionsTest::cancelAndDeactivationLeaveTheSettings_data() {
    // The value selects a branch in the test below. "activate" has no branch of its own and is
    // handled by the final else.
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("main window activated") << "activate";
    QTest::newRow("bookmark dialog activated") << "bookmarks";
}

void OptionsTest::cancelAndDeactivationLeaveTheSettings() {
    QFETCH(QString, how);
    auto main = startProgramOn(simpleSections(12));
    QVERIFY(main);
    // Both are taken before the dialog opens, to prove later that neither the settings nor the
    // page changed.
    const QVariantList before = displayFields(main.parts().preferences().values());
    const QFont pageFont = txtMain(main)->font();
    // The main window's own activation settles first: it must not be what closes the dialog.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QCoreApplication::processEvents();

    QPointer<OptionsDialog> options = openOptions(main.get());
    QVERIFY(options);
    // Choosing the menu item again while the dialog is open must not create a second one.
    mnuTools(main, 1)->trigger();
    QCOMPARE(main->findChildren<OptionsDialog*>().size(), 1);
    // The dialog has to hold the activation before it can lose it, so the deactivation rows would
    // prove nothing without this wait.
    QVERIFY(QTest::qWaitForWindowActive(options));
    QCoreApplication::processEvents();
    QVERIFY(options && options->isVisible());

    scriptedUi->fontAnswers.enqueue(FontChoice{"Courier New", 20, true, true});
    QTest::mouseClick(child(options, "cmdChangeFont"), Qt::LeftButton);
    QCOMPARE(scriptedUi->fontRequests.size(), 1);
    // The font request carries the stored font, Times New Roman at 12 points, as its starting
    // point. The choice then shows in the sample box while the dialog is still open.
    QCOMPARE(scriptedUi->fontRequests[0].name, QString("Times New Roman"));
    QCOMPARE(scriptedUi->fontRequests[0].size, 12.0);
    QCOMPARE(sample(options)->font().family(), QString("Courier New"));
    QCOMPARE(sample(options)->font().pointSize(), 20);
    QVERIFY(sample(options)->font().bold());
    scriptedUi->colorAnswers.enqueue(QColor(255, 0, 0));
    QTest::mouseClick(child(options, "cmdColor"), Qt::LeftButton);
    // The colour request likewise starts from the present text colour, white.
    QCOMPARE(scriptedUi->colorRequests, QList<QColor>{QColor(255, 255, 255)});
    sectionsPerPage(options)->setCurrentIndex(9);

    // By now font, text colour and sections per page all differ from the settings, so each way of
    // leaving has something to discard.
    if (how == "cancel") {
        QTest::mouseClick(child(options, "cmdOptions(1)"), Qt::LeftButton);
    } else if (how == "escape") {
        QTest::keyClick(options, Qt::Key_Escape);
    } else if (how == "bookmarks") {
        // Another dialog of the program taking the activation must close the options just as the
        // main window does.
        mnuBookMark(main, 0)->trigger();
        auto* add = main->findChild<QDialog*>("frmAddBookMark");
        QVERIFY(add);
        QVERIFY(QTest::qWaitForWindowActive(add));
    } else {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    // The dialog goes away through the event loop, so this retries instead of checking once.
    QTRY_VERIFY(!options);
    QCOMPARE(displayFields(main.parts().preferences().values()), before);
    QCOMPARE(txtMain(main)->font(), pageFont);
    // The check mark still stands at 3 sections per page, although the dialog had 10 selected.
    QVERIFY(mnuPara(main, 3)->isChecked());

    // The next opening starts again from the live settings.
    options = openOptions(main.get());
    QCOMPARE(sample(options)->font().family(), QString("Times New Roman"));
    QCOMPARE(sample(options)->font().pointSize(), 12);
    QCOMPARE(sectionsPerPage(options)->currentText(), QString("3"));
    options->close();
}

void OptionsTest::okAppliesTenSectionsAndMovesTheCheckMark() {
    // Twelve sections are enough to fill a page of ten and leave some over, which the page check
    // at the end depends on.
    auto main = startProgramOn(simpleSections(12));
    QVERIFY(main);
    QPointer<OptionsDialog> options = openOptions(main.get());
    QVERIFY(options);
    QCOMPARE(sectionsPerPage(options)->count(), 10);
    QCOMPARE(sectionsPerPage(options)->currentText(), QString("3"));
    sectionsPerPage(options)->setCurrentIndex(9);
    // Each click takes one queued answer, so every answer is queued just before its own button:
    // red for the text, then white for the background.
    scriptedUi->colorAnswers.enqueue(QColor(255, 0, 0));
    QTest::mouseClick(child(options, "cmdColor"), Qt::LeftButton);
    scriptedUi->colorAnswers.enqueue(QColor(255, 255, 255));
    QTest::mouseClick(child(options, "cmdBackColor"), Qt::LeftButton);
    // White text on blue, as an empty store gives them.
    QCOMPARE(scriptedUi->colorRequests, (QList<QColor>{QColor(255, 255, 255), QColor(0, 0, 255)}));

    QTest::mouseClick(child(options, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(!options);
    QCOMPARE(main.parts().preferences().values().paragraphsPerPage, 10);
    QCOMPARE(main.parts().preferences().values().foreColor, QColor(255, 0, 0));
    QCOMPARE(main.parts().preferences().values().backColor, QColor(255, 255, 255));
    // Exactly one of the ten menu items may be checked, so the mark has to leave 3 as well as
    // arrive at 10.
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(mnuPara(main, k)->isChecked(), k == 10);
    const QString page = txtMain(main)->text();
    QVERIFY2(page.contains("Section 10 text.") && !page.contains("Section 11 text."),
             qPrintable(page));
}

void OptionsTest::accentSwitchReachesTheNextFind() {
    // Only section 2 holds the word, and only with its accent, so a search for plain "cafe" finds
    // it just when accents are ignored.
    auto main = startProgramOn(
        {{1, "Plain", 1, "Romans"}, {2, QString::fromUtf8("Un caf\u00e9"), 2, "Romans"}});
    QVERIFY(main);
    QPointer<OptionsDialog> options = openOptions(main.get());
    QVERIFY(options);
    auto* ignoreAccents = child<QCheckBox>(options, "chkIgnoreAccents");
    QVERIFY(ignoreAccents && !ignoreAccents->isChecked());
    QCOMPARE(ignoreAccents->text(), QString("Find &ignores accents and apostrophe styles"));
    ignoreAccents->setChecked(true);
    QTest::mouseClick(child(options, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(!options);
    QVERIFY(main.parts().preferences().values().ignoreAccents);
    child<QLineEdit>(main.get(), "txtFind")->setText("cafe");
    QTest::mouseClick(child(main.get(), "cmdFind(2)"), Qt::LeftButton);
    // No message means that the search did not report a failure. The selection on the page must
    // then be the book's own spelling, accent included.
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    auto* page = child<TextBox>(main.get(), "txtMain");
    QCOMPARE(page->text().mid(page->selStart(), page->selLength()), QString::fromUtf8("caf\u00e9"));
}

void OptionsTest::fontSizeIsKeptAsAWholeNumber_data() {
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("stored");
    // A half rounds up, so 10.5 is stored as 11, while 10.4 goes down to 10. Cutting off the
    // fraction would pass the second row but fail the first.
    QTest::newRow("10.5") << 10.5 << 11;
    QTest::newRow("10.4") << 10.4 << 10;
}

void OptionsTest::fontSizeIsKeptAsAWholeNumber() {
    QFETCH(double, chosen);
    QFETCH(int, stored);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QPointer<OptionsDialog> options = openOptions(main.get());
    QVERIFY(options);
    scriptedUi->fontAnswers.enqueue(FontChoice{"Courier New", chosen, false, true});
    // Enter on a focused button presses that button, not the default "&Ok".
    child(options, "cmdChangeFont")->setFocus();
    QTest::keyClick(child(options, "cmdChangeFont"), Qt::Key_Return);
    // Had Return pressed OK, the dialog would be closing and the queued font would never have been
    // asked for.
    QVERIFY(options);
    QTest::mouseClick(child(options, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(!options);
    QCOMPARE(main.parts().preferences().values().font.pointSize(), stored);
    QCOMPARE(main.parts().preferences().values().font.family(), QString("Courier New"));
    QVERIFY(main.parts().preferences().values().font.italic());
    QVERIFY(!main.parts().preferences().values().font.bold());
    QCOMPARE(txtMain(main)->font().pointSize(), stored);
}

// Mended fault: chosen from the Tools menu, the dialog closed at once, taking the activation
// that settles on the main window after the menu closes for the reader activating it.
void OptionsTest::optionsFromTheMenuStayOpen() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QPointer<OptionsDialog> options = openOptions(main.get());
    QVERIFY(options);
    // Puts the activation on the main window while the dialog is open, as happens when a menu
    // closes. The dialog has to survive this.
    settleActivationOn(main.get());
    QCoreApplication::processEvents();
    QVERIFY(options && options->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(options));
    QCoreApplication::processEvents();
    QVERIFY(options && options->isVisible());
    // The dialog has been active by now, so activating the main window counts as leaving it and
    // closes it.
    main->activateWindow();
    QTRY_VERIFY(!options);
}

void OptionsTest::fontDialogStartsOnTheDrawnFace_data() {
    QTest::addColumn<QString>("stored"); // a name this machine draws with another face
    QTest::addColumn<QString>("change"); // what the reader changes in the dialog
    // "drawn" is a marker here, not a font name. The test replaces it with an installed family,
    // which cannot be known when the table is written.
    QTest::addColumn<QString>("name");   // the name kept
    QTest::addColumn<int>("size");
    QTest::newRow("another name for a face, OK at once") << "Times New Roman"
                                                         << ""
                                                         << "Times New Roman" << 12;
    QTest::newRow("a missing face, OK at once") << "No Such Face"
                                                << ""
                                                << "No Such Face" << 12;
    QTest::newRow("only the size changed") << "Times New Roman"
                                           << "size"
                                           << "Times New Roman" << 16;
    QTest::newRow("another face chosen") << "Times New Roman"
                                         << "face"
                                         << "drawn" << 12;
}

// Mended fault: the font dialog did not know the stored name and started on another face, so
// OK without a change switched the page to it.
void OptionsTest::fontDialogStartsOnTheDrawnFace() {
    QFETCH(QString, stored);
    QFETCH(QString, change);
    QFETCH(QString, name);
    QFETCH(int, size);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    Preferences preferences = main.parts().preferences().values();
    // Bold is set so that the test can also see whether the style reaches the font dialog and
    // comes back.
    preferences.font = readerFont(stored, 12, true);
    main.parts().preferences().set(preferences);
    // QFontInfo tells which family is really used for drawing, whereas the QFont itself still
    // reports the name that was asked for.
    const QString drawn = QFontInfo(txtMain(main)->font()).family();
    // Another installed face than the one drawn, for the reader to choose.
    const QStringList families = QFontDatabase::families();
    // Private families are skipped because they are meant for the system's own use and not for a
    // reader to pick.
    const auto other = std::find_if(families.begin(), families.end(), [&](const QString& f) {
        return f != drawn && !QFontDatabase::isPrivateFamily(f);
    });
    QVERIFY(other != families.end());
    if (name == "drawn")
        name = *other;
    QPointer<OptionsDialog> options = openOptions(main.get());
    QVERIFY(options);

    scriptedUi->realDialogs = &realUi(); // the real font dialog
    QString shownFamily;
    bool shownBold = false;
    // The handler must be in place before the click, because the modal dialog holds up the click
    // until it is closed. It records what the dialog started with, makes the change and accepts.
    const ModalWatch dialog = whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        if (!dialog)
            return;
        shownFamily = dialog->currentFont().family();
        shownBold = dialog->currentFont().bold();
        QFont font = dialog->currentFont();
        if (change == "size")
            font.setPointSize(16);
        else if (change == "face")
            font.setFamily(*other);
        // With no change the font is not set at all, so the row tests a plain OK on an untouched
        // dialog.
        if (!change.isEmpty())
            dialog->setCurrentFont(font);
        dialog->accept();
    });
    QTest::mouseClick(child(options, "cmdChangeFont"), Qt::LeftButton);
    // Reset at once, so that later requests go back to the queued answers.
    scriptedUi->realDialogs = nullptr;
    QCOMPARE(shownFamily, drawn);
    QVERIFY(shownBold);
    QTest::mouseClick(child(options, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(!options);
    // The stored name survives unless the reader picks another face. In the size row the dialog
    // shows the drawn family, yet "Times New Roman" is kept and only the size moves from 12 to 16.
    QCOMPARE(main.parts().preferences().values().font.family(), name);
    QCOMPARE(main.parts().preferences().values().font.pointSize(), size);
    QVERIFY(main.parts().preferences().values().font.bold());
    QVERIFY(!main.parts().preferences().values().font.italic());
}

ORRINDEL_TEST_MAIN(OptionsTest)
#include "test_options.moc"
