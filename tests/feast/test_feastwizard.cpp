/*
 * Drives the Feast wizard through its own controls, from the Tools menu to the saved or printed
 * writings, over small books built in memory. A test calls start() for a program on a given book
 * with a fixed date, opens the wizard, and lets searchFor() walk it to step 4 and run the search.
 * The selection window is modal, so the code that works it is handed over before the click that
 * opens it. Message boxes and the save and print dialogs are answered from queues in scriptedUi,
 * which have to be filled before the click that needs them. The results are read from the
 * feature's writings, the recorded messages and the files on disk.
 */
#include "NamedChild.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "book/Recordset.h"
#include "feast/FeastFeature.h"
#include "feast/FeastFile.h"
#include "feast/FeastSelectDialog.h"
#include "feast/FeastWizard.h"
#include "platform/DialogFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets the icon column of themeNotFound_data hold this enum. The macro has to stand at global
// scope, outside the namespace below.
Q_DECLARE_METATYPE(MsgIcon)

namespace {

// Sections whose bodies say `word` (ids 1, 2, ...) among a few that do not.
QList<SectionRow> bookWith(int matches, const QString& word = "grace") {
    // Section k has id k and stands on page k + 1, and section 2 has a Null title. Two more rows
    // never say the word, so bookWith(2) holds 4 sections. Other tests count on these numbers.
    QList<SectionRow> rows;
    rows.append({900, "Paul, an apostle.", 1, "Romans"});
    for (int k = 1; k <= matches; ++k)
        rows.append({k, QStringLiteral("Text %1 about %2 and peace.").arg(k).arg(word), 1 + k,
                     k == 2 ? QVariant() : QVariant("Romans")});
    rows.append({901, "The end.", 700, "James"});
    return rows;
}

// Triggers the menu item each time, so it also serves to ask for the wizard when one is already
// open; openedWizard() below only looks.
FeastWizard* openWizard(MainWindow* main) {
    mnuTools(main, 6)->trigger();
    return main->findChild<FeastWizard*>();
}

// The open wizard, or nullptr once it has closed.
FeastWizard* openedWizard(MainWindow* main) {
    // A null main window is accepted because cleanup() also runs after a start that produced none.
    return main ? main->findChild<FeastWizard*>() : nullptr;
}

QLabel* stepNumber(QWidget* wizard) {
    return child<QLabel>(wizard, "lblStepNumber");
}

// The index tells apart buttons that share a name. cmdNext i belongs to step i + 1, cmdPrevious i
// to step i + 2; for cmdFeastSelect 0 is Cancel and 1 is OK, and for cmdOutput 0 prints and 1
// saves.
QPushButton* button(QWidget* window, const char* name, int index) {
    return child<QPushButton>(window, name, index);
}

QListWidget* listOf(QWidget* select) {
    return child<QListWidget>(select, "lstFeast");
}

// The frames a reader can see.
QList<int> visibleFrames(FeastWizard* wizard) {
    // Holds frame indexes, which are one less than the step number: step 4 gives {3}.
    QList<int> shown;
    for (int i = 0; i < 5; ++i) {
        const QWidget* frame = child(wizard, "famFeast", i);
        // isVisibleTo() answers for the frame within the wizard, whether or not the wizard itself
        // is on screen. A frame placed outside the wizard's area counts as hidden too, hence the
        // second test.
        if (frame->isVisibleTo(wizard) &&
            wizard->rect().intersects(QRect(frame->mapTo(wizard, QPoint(0, 0)), frame->size())))
            shown << i;
    }
    return shown;
}

void clickRow(QListWidget* list, int row) {
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and not
    // to the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Takes the wizard from step 1 to step 4 with this theme, and runs Next there; `inSelection`
// drives the selection window, which must open unless `selectionMayStayShut`.
void searchFor(FeastWizard* wizard, const QString& theme,
               std::function<void(FeastSelectDialog*)> inSelection = {},
               bool selectionMayStayShut = false) {
    // From whichever step the wizard shows, on to step 4.
    const int from = stepNumber(wizard)->text().left(1).toInt();
    // The label "1 of 5" gives 1 and presses Next 0, 1 and 2; "4 of 5" presses none. From step 5
    // the caller has to press Previous first.
    for (int i = from - 1; i < 3; ++i)
        QTest::mouseClick(button(wizard, "cmdNext", i), Qt::LeftButton);
    child<QLineEdit>(wizard, "txtConcept")->setText(theme);
    // The watch has to exist before the last click, which does not return until the modal window
    // is closed. Without a callback there is no watch at all, as for themes that are refused or
    // not found.
    std::optional<ModalWatch> selection;
    if (inSelection)
        selection.emplace(
            [inSelection](QWidget* modal) {
                auto* select = qobject_cast<FeastSelectDialog*>(modal);
                // A failed check leaves only this callback, not the test function that called
                // searchFor().
                QVERIFY(select);
                inSelection(select);
            },
            !selectionMayStayShut);
    QTest::mouseClick(button(wizard, "cmdNext", 3), Qt::LeftButton);
}

// A click on a chosen row takes it back, so a row listed twice ends up not chosen. The closing
// click is on OK.
void chooseRows(FeastSelectDialog* select, const QList<int>& rows) {
    for (int row : rows)
        clickRow(listOf(select), row);
    QTest::mouseClick(button(select, "cmdFeastSelect", 1), Qt::LeftButton);
}

} // namespace

// Each test function, and each row of a data table, gets its own program through start() and loses
// it in cleanup(); only the temporary folder is shared between them.
class FeastWizardTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();
    void opensOnStepOneWithItsSetUp();
    void secondOpeningOnlyBringsItToFront();
    void stepsMoveOneFrameAtATime();
    void communityNameStoredAtOnce_data();
    void communityNameStoredAtOnce();
    void blankThemeRefused();
    void themeNotFound_data();
    void themeNotFound();
    void themeWithApostrophe();
    void fewerFoundThanRequested_data();
    void fewerFoundThanRequested();
    void atMost500Rows();
    void chosenRowsInListOrder();
    void okWithoutSelectionThenCancel();
    void enterOnTheFocusedCancelCancels();
    void saveWritesTheFile();
    void overwriteDeclinedLeavesOldFile();
    void failedSaveStaysOnStepFive();
    void printsEveryWritingAsAPage();

private:
    StartedProgram main;
    // The writings the wizard assembled; they stay after it closes.
    const QStringList& writings() const { return main.parts().feast().writings(); }
    // Lives as long as the test object, so files of earlier tests are still there. Each test
    // therefore uses a file name of its own.
    QTemporaryDir folder;
    void start(const QList<SectionRow>& rows);
    FeastWizard* wizardOnStepFive(int matches, const QList<int>& rows);
};

void FeastWizardTest::cleanup() {
    // An open wizard goes with the main window, its record set after the book it reads.
    QPointer<FeastWizard> wizard = openedWizard(main.get());
    // The pointer above is taken before this reset, while the wizard can still be found, and turns
    // null by itself when the wizard is deleted. The check then proves that the main window took
    // the wizard with it.
    main.reset();
    QVERIFY(!wizard);
}

void FeastWizardTest::start(const QList<SectionRow>& rows) {
    main = startProgramOn(rows);
    QVERIFY(main);
    // With this date Honour, 6 days ahead, is the preselected Feast whatever day the tests run. It
    // has to be set before the wizard opens and makes its choice.
    main.parts().feast().setToday(QDate(2023, 12, 25));
}

// `matches` should be at least 5, the number of writings the wizard asks for by default; with
// fewer it first asks whether to go on. `rows` are list indexes from 0, so row 0 is "Text 1" on
// page 2.
FeastWizard* FeastWizardTest::wizardOnStepFive(int matches, const QList<int>& rows) {
    start(bookWith(matches));
    FeastWizard* wizard = openWizard(main.get());
    child<TextBox>(wizard, "txtCommunityName")->setText("Hamlet of Ash");
    searchFor(wizard, "grace", [rows](FeastSelectDialog* select) { chooseRows(select, rows); });
    return wizard;
}

void FeastWizardTest::opensOnStepOneWithItsSetUp() {
    start(bookWith(2));
    main.parts().preferences().setCommunityName("Hamlet of Ash"); // as read at start-up
    FeastWizard* wizard = openWizard(main.get());
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QString("19-Day Feast Preparation Wizard"));
    QCOMPARE(stepNumber(wizard)->text(), QString("1 of 5"));
    QCOMPARE(stepNumber(wizard)->font().pointSizeF(), 13.5);
    QCOMPARE(wizard->font().pointSizeF(), 8.25);
    QCOMPARE(visibleFrames(wizard), QList<int>{0});
    QCOMPARE(child<TextBox>(wizard, "txtCommunityName")->text(), QString("Hamlet of Ash"));
    // The caret stands behind the 13 characters of "Hamlet of Ash" with nothing selected, so
    // typing adds to the name instead of replacing it.
    QCOMPARE(child<TextBox>(wizard, "txtCommunityName")->selStart(), 13);
    QCOMPARE(child<TextBox>(wizard, "txtCommunityName")->selLength(), 0);
    QCOMPARE(child<QComboBox>(wizard, "cmbNumber")->count(), 19);
    QCOMPARE(child<QComboBox>(wizard, "cmbNumber")->currentText(), QString("5"));
    QCOMPARE(child<QComboBox>(wizard, "cmbFeastname")->count(), 19);
    QCOMPARE(child<QComboBox>(wizard, "cmbFeastname")->itemText(0), QString("Splendor (March 21)"));
    // The date set in start() decides this entry, while the list itself begins with Splendor.
    QCOMPARE(child<QComboBox>(wizard, "cmbFeastname")->currentText(),
             QString("Honour (December 31)"));
    // The wizard's search never moves the reader's page.
    const auto before = main->book().bookmark();
    // Two matches are fewer than the 5 asked for, so the wizard's question comes before the
    // selection window. No answer is queued for it; the test relies on the scripted default to go
    // on.
    searchFor(wizard, "grace", [](FeastSelectDialog* select) { chooseRows(select, {0}); });
    QCOMPARE(main->book().bookmark(), before);

    // The design size, wider where the title bar needs more to show the whole title.
    QCOMPARE(wizard->height(), Twips::toPixelsY(2310));
    QCOMPARE(wizard->width(), qMax(Twips::toPixelsX(4365), titleBarWidth(wizard)));
    // Nothing of the fixed-size window is clipped: every label's text fits its box.
    for (QLabel* label : wizard->findChildren<QLabel*>())
        QVERIFY2(label->heightForWidth(label->width()) <= label->height() ||
                     (!label->wordWrap() && label->sizeHint().width() <= label->width()),
                 qPrintable(label->objectName()));
    // Every Feast fits the list's text field (its text is drawn a pixel inside the field).
    QStyleOptionComboBox option;
    // Copies the combo box's size, font and state into the option, from which the style works out
    // where the text field lies.
    option.initFrom(child<QComboBox>(wizard, "cmbFeastname"));
    const int field =
        wizard->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                             child<QComboBox>(wizard, "cmbFeastname"))
            .width();
    for (int i = 0; i < child<QComboBox>(wizard, "cmbFeastname")->count(); ++i) {
        const QString item = child<QComboBox>(wizard, "cmbFeastname")->itemText(i);
        QVERIFY2(child<QComboBox>(wizard, "cmbFeastname")->fontMetrics().horizontalAdvance(item) <=
                     field - 2,
                 qPrintable(item));
    }
    // geometry() is relative to the parent and rect() to the frame itself, so the two compare only
    // because the list sits directly in this frame.
    QVERIFY(child<QGroupBox>(wizard, "famFeast", 1)
                ->rect()
                .contains(child<QComboBox>(wizard, "cmbFeastname")->geometry()));
    // Every button shows its caption with the style's margins, inside its frame, and no two
    // buttons of a frame overlap.
    for (QGroupBox* frame : wizard->findChildren<QGroupBox*>(QRegularExpression("^famFeast"))) {
        // Direct children only, since the rectangles compared below are all relative to this
        // frame.
        const QList<QPushButton*> buttons =
            frame->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (QPushButton* button : buttons) {
            const QString name = button->objectName();
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The & marks the access key and is not drawn as a character, so it must not count
            // towards the width.
            const int caption =
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
            QVERIFY2(caption + 2 * margin <= button->width(), qPrintable(name));
            QVERIFY2(frame->rect().contains(button->geometry()), qPrintable(name));
            for (QPushButton* other : buttons)
                QVERIFY2(other == button || !other->geometry().intersects(button->geometry()),
                         qPrintable(name + " overlaps " + other->objectName()));
        }
    }
}

void FeastWizardTest::secondOpeningOnlyBringsItToFront() {
    start(bookWith(2));
    FeastWizard* wizard = openWizard(main.get());
    QTest::mouseClick(button(wizard, "cmdNext", 0), Qt::LeftButton);
    // The numbers start at 1, so index 9 is "10". Together with the step it shows whether the
    // second opening reset anything.
    child<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(9);
    QCOMPARE(openWizard(main.get()), wizard);
    QCOMPARE(stepNumber(wizard)->text(), QString("2 of 5"));
    QCOMPARE(child<QComboBox>(wizard, "cmbNumber")->currentText(), QString("10"));
    // Still 19, so the second opening did not fill the list again.
    QCOMPARE(child<QComboBox>(wizard, "cmbFeastname")->count(), 19);

    // Closed by its close box, it starts afresh next time.
    wizard->close();
    // Runs the event loop until the wizard is gone, which need not be the case yet when close()
    // returns.
    QTRY_VERIFY(!openedWizard(main.get()));
    wizard = openWizard(main.get());
    QCOMPARE(stepNumber(wizard)->text(), QString("1 of 5"));
    QCOMPARE(child<QComboBox>(wizard, "cmbNumber")->currentText(), QString("5"));
}

void FeastWizardTest::stepsMoveOneFrameAtATime() {
    start(bookWith(2));
    FeastWizard* wizard = openWizard(main.get());
    // After Next on step `step` the label is one higher and the visible frame has the index
    // `step`: leaving step 1 shows "2 of 5" and frame 1.
    for (int step = 1; step <= 3; ++step) {
        QTest::mouseClick(button(wizard, "cmdNext", step - 1), Qt::LeftButton);
        QCOMPARE(stepNumber(wizard)->text(), QString("%1 of 5").arg(step + 1));
        QCOMPARE(visibleFrames(wizard), QList<int>{step});
    }
    QTest::mouseClick(button(wizard, "cmdPrevious", 2), Qt::LeftButton);
    QCOMPARE(stepNumber(wizard)->text(), QString("3 of 5"));
    QCOMPARE(visibleFrames(wizard), QList<int>{2});
    QTest::mouseClick(button(wizard, "cmdPrevious", 1), Qt::LeftButton);
    QTest::mouseClick(button(wizard, "cmdPrevious", 0), Qt::LeftButton);
    QCOMPARE(stepNumber(wizard)->text(), QString("1 of 5"));
    QCOMPARE(visibleFrames(wizard), QList<int>{0});

    // Previous on step 5 shows step 4 with the theme kept; Next there searches again.
    searchFor(wizard, " grace ", [](FeastSelectDialog* select) { chooseRows(select, {0}); });
    QCOMPARE(stepNumber(wizard)->text(), QString("5 of 5"));
    QCOMPARE(visibleFrames(wizard), QList<int>{4});
    QTest::mouseClick(button(wizard, "cmdPrevious", 3), Qt::LeftButton);
    QCOMPARE(stepNumber(wizard)->text(), QString("4 of 5"));
    // The blanks typed around the theme are still there, so the text box keeps what the reader
    // entered.
    QCOMPARE(child<QLineEdit>(wizard, "txtConcept")->text(), QString(" grace "));
    {
        // searchFor() would type the theme again and hide a lost one, so this search is run by
        // hand on the text left in the box.
        const ModalWatch selection = whenModal(
            [](QWidget* modal) { chooseRows(qobject_cast<FeastSelectDialog*>(modal), {1}); });
        QTest::mouseClick(button(wizard, "cmdNext", 3), Qt::LeftButton);
    }
    QCOMPARE(stepNumber(wizard)->text(), QString("5 of 5"));
    // One writing and not two: a new choice replaces the earlier one. Row 1 is the section "Text
    // 2".
    QCOMPARE(writings().size(), 1);
    QVERIFY(writings()[0].contains("Text 2 about grace"));

    QTest::mouseClick(child<QPushButton>(wizard, "cmdcancel"), Qt::LeftButton);
    QTRY_VERIFY(!openedWizard(main.get()));
    QCOMPARE(writings().size(), 1); // closing keeps the writings
}

void FeastWizardTest::communityNameStoredAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a name") << "Hamlet of Ash";
    QTest::newRow("empty") << "";
}

void FeastWizardTest::communityNameStoredAtOnce() {
    QFETCH(QString, typed);
    start(bookWith(2));
    FeastWizard* wizard = openWizard(main.get());
    // Empties the box first so that only the typed text counts. In the "empty" row keyClicks()
    // sends nothing, and Next has to store the empty name.
    child<TextBox>(wizard, "txtCommunityName")->setText(QString());
    QTest::keyClicks(child<TextBox>(wizard, "txtCommunityName"), typed);
    QTest::mouseClick(button(wizard, "cmdNext", 0), Qt::LeftButton);
    QCOMPARE(stepNumber(wizard)->text(), QString("2 of 5"));
    QCOMPARE(main.parts().preferences().values().communityName, typed);
    // The fallback "absent" tells a name stored as empty from one that was never stored.
    QCOMPARE(SettingsStore::read("CommunityName", "absent"), typed);
}

void FeastWizardTest::blankThemeRefused() {
    start(bookWith(2));
    FeastWizard* wizard = openWizard(main.get());
    searchFor(wizard, "   ");
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList{"Please enter a concept or theme for this Feast."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QCOMPARE(stepNumber(wizard)->text(), QString("4 of 5"));
    // The record source is still the whole table, so the blank theme was refused before any search
    // replaced it.
    QCOMPARE(child<Recordset>(wizard, "datFeast")->recordSource(), QString("tblMain"));
}

void FeastWizardTest::themeNotFound_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MsgIcon>("icon");
    QTest::newRow("no section") << "mercy"
                                << "Sorry, there were no sections containing your text."
                                << MsgIcon::Information;
    // Mended: a theme the engine refuses is told instead of ending the program.
    QTest::newRow("unclosed [") << "[grace"
                                << "Invalid pattern string" << MsgIcon::Exclamation;
}

// Either way the wizard stays on step 4 and its record set is back on the whole table: the 2
// matching sections and the 2 others of bookWith(2) make the 4 records.
void FeastWizardTest::themeNotFound() {
    QFETCH(QString, theme);
    QFETCH(QString, message);
    QFETCH(MsgIcon, icon);
    start(bookWith(2));
    FeastWizard* wizard = openWizard(main.get());
    searchFor(wizard, theme);
    QCOMPARE(scriptedUi->messageTexts(), QStringList{message});
    QCOMPARE(scriptedUi->messages[0].icon, icon);
    QCOMPARE(stepNumber(wizard)->text(), QString("4 of 5"));
    QCOMPARE(child<Recordset>(wizard, "datFeast")->recordSource(), QString("tblMain"));
    QCOMPARE(child<Recordset>(wizard, "datFeast")->recordCount(), 4);
}

void FeastWizardTest::themeWithApostrophe() {
    QList<SectionRow> rows = bookWith(1);
    // Only the first of these two bodies may be found. The second would turn up if the search
    // dropped the apostrophe.
    rows.append({50, "On the Lord's day.", 9, "Romans"});
    rows.append({51, "The Lords of old.", 9, "Romans"});
    start(rows);
    FeastWizard* wizard = openWizard(main.get());
    // Index 0 asks for a single writing, so one match is enough and no question about too few gets
    // in the way.
    child<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(0);
    QStringList listed;
    // The theme is in small letters and the body says "Lord's", so this also shows that the search
    // ignores case.
    searchFor(wizard, "lord's", [&listed](FeastSelectDialog* select) {
        for (int i = 0; i < listOf(select)->count(); ++i)
            listed << listOf(select)->item(i)->text();
        QTest::mouseClick(button(select, "cmdFeastSelect", 0), Qt::LeftButton);
    });
    QCOMPARE(listed, QStringList{"Page: 9    On the Lord's day...."});
    QVERIFY(scriptedUi->messages.isEmpty());
}

void FeastWizardTest::fewerFoundThanRequested_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<bool>("asked");
    QTest::newRow("3 of 5") << 3 << true;
    QTest::newRow("exactly 5") << 5 << false;
}

void FeastWizardTest::fewerFoundThanRequested() {
    QFETCH(int, matches);
    QFETCH(bool, asked);
    start(bookWith(matches));
    FeastWizard* wizard = openWizard(main.get());
    // With exactly 5 matches nothing is asked and this answer stays in the queue unused.
    scriptedUi->answers.enqueue(MsgAnswer::No);
    bool selectionShown = false;
    // The last argument lets the selection window stay shut when the question is expected, since
    // No ends the search before it opens.
    searchFor(
        wizard, "grace",
        [&selectionShown](FeastSelectDialog* select) {
            selectionShown = true;
            QTest::mouseClick(button(select, "cmdFeastSelect", 0), Qt::LeftButton);
        },
        asked);
    if (asked) {
        // The text is compared letter for letter, with its spelling and the two blanks before the
        // 5.
        QCOMPARE(
            scriptedUi->messageTexts(),
            QStringList{"Only 3 Writtings were found, while you requested  5\r\n\r\nContinue on?"});
        QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Question);
        QCOMPARE(scriptedUi->messages[0].buttons, MsgButtons::YesNo);
        QVERIFY(!selectionShown);
    } else {
        QVERIFY(scriptedUi->messages.isEmpty());
        QVERIFY(selectionShown);
    }
    // Both rows end here by different ways: No to the question, or Cancel in the selection window.
    QCOMPARE(stepNumber(wizard)->text(), QString("4 of 5"));
}

// Of 600 matches the first 500 are listed, so the last row, index 499, is the section with id 500.
// The window's title tells the reader about the limit.
void FeastWizardTest::atMost500Rows() {
    start(bookWith(600));
    FeastWizard* wizard = openWizard(main.get());
    int rows = 0;
    QString caption;
    qint64 lastId = 0;
    searchFor(wizard, "grace", [&](FeastSelectDialog* select) {
        // Read while the window is open and kept in locals, because the checks below run after it
        // has closed.
        rows = listOf(select)->count();
        caption = select->windowTitle();
        lastId = select->sectionIds().back();
        QCOMPARE(int(select->sectionIds().size()), rows);
        chooseRows(select, {499});
    });
    QCOMPARE(rows, 500);
    QCOMPARE(caption, QString("Only 500 headers can be shown"));
    QCOMPARE(lastId, 500);
    // value(0) gives an empty string when there is no writing, so the check fails instead of
    // reaching past the end of the list.
    QVERIFY(writings().value(0).contains("Text 500 about"));
}

void FeastWizardTest::chosenRowsInListOrder() {
    start(bookWith(6));
    FeastWizard* wizard = openWizard(main.get());
    child<TextBox>(wizard, "txtCommunityName")->setText("Hamlet of Ash");
    bool enterClosed = false;
    searchFor(wizard, "grace", [&enterClosed](FeastSelectDialog* select) {
        // A second click takes a row back; Enter is the OK button.
        for (int row : {4, 3, 1, 3})
            clickRow(listOf(select), row);
        // Rows 4, 3 and 1 were chosen and 3 was taken back, which leaves 1 and 4. Row 4 was
        // clicked first, yet the writings come in list order: "Text 2", then "Text 5".
        QTest::keyClick(listOf(select), Qt::Key_Return);
        enterClosed = !select->isVisible();
        // If Enter did not close the window, this does; otherwise the modal loop would go on and
        // the test would hang instead of failing.
        if (!enterClosed)
            select->reject();
    });
    QVERIFY(enterClosed);
    QCOMPARE(stepNumber(wizard)->text(), QString("5 of 5"));
    // Row 2 (index 1) is the section with a Null title.
    const QString head = "Hamlet of Ash  -  The Feast of Honour (December 31)\r\n\r\n";
    QCOMPARE(writings(),
             QStringList({head + "  Text 2 about grace and peace.\r\n\r\nOrrindel p.3",
                          head + "Romans  Text 5 about grace and peace.\r\n\r\nOrrindel p.6"}));
}

// Enter presses the button that has the focus; only elsewhere is it the OK button.
void FeastWizardTest::enterOnTheFocusedCancelCancels() {
    start(bookWith(6));
    FeastWizard* wizard = openWizard(main.get());
    searchFor(wizard, "grace", [](FeastSelectDialog* select) {
        // With a row chosen, OK would produce a writing, so the empty list at the end proves that
        // Cancel was pressed.
        clickRow(listOf(select), 0);
        button(select, "cmdFeastSelect", 0)->setFocus();
        QTest::keyClick(button(select, "cmdFeastSelect", 0), Qt::Key_Return);
        if (select->isVisible())
            select->reject();
    });
    QCOMPARE(writings(), QStringList());
    QCOMPARE(stepNumber(wizard)->text(), QString("4 of 5"));
}

void FeastWizardTest::okWithoutSelectionThenCancel() {
    start(bookWith(6));
    FeastWizard* wizard = openWizard(main.get());
    // An earlier choice, then back to step 4 for another search.
    searchFor(wizard, "grace", [](FeastSelectDialog* select) { chooseRows(select, {0}); });
    // This writing has to be gone after the next search, even though that one is cancelled.
    QCOMPARE(writings().size(), 1);
    QTest::mouseClick(button(wizard, "cmdPrevious", 3), Qt::LeftButton);
    bool stayedOpen = false;
    searchFor(wizard, "grace", [this, &stayedOpen](FeastSelectDialog* select) {
        QTest::mouseClick(button(select, "cmdFeastSelect", 1), Qt::LeftButton);
        stayedOpen = select->isVisible();
        // Checked while the window is still open: the earlier writing is already dropped by the
        // time OK is refused, not only on Cancel.
        QCOMPARE(writings(), QStringList());
        // A row is chosen before Esc to show that Cancel ignores the choice.
        clickRow(listOf(select), 0);
        QTest::keyClick(listOf(select), Qt::Key_Escape); // Esc is the Cancel button
    });
    QVERIFY(stayedOpen);
    QCOMPARE(scriptedUi->messageTexts(), QStringList{"Please select at least one item please."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QCOMPARE(stepNumber(wizard)->text(), QString("4 of 5"));
    QCOMPARE(visibleFrames(wizard), QList<int>{3});
    QCOMPARE(writings(), QStringList());
}

void FeastWizardTest::saveWritesTheFile() {
    FeastWizard* wizard = wizardOnStepFive(6, {0, 2});
    const QString path = QDir(folder.path()).filePath("feast.txt");
    scriptedUi->saveAsAnswers.enqueue(path);
    QTest::mouseClick(button(wizard, "cmdOutput", 1), Qt::LeftButton);
    QCOMPARE(scriptedUi->saveAsCalls.size(), 1);
    QCOMPARE(scriptedUi->saveAsCalls[0].filter, QString("Text File (*.txt)|*.txt"));
    QCOMPARE(scriptedUi->saveAsCalls[0].initialFolder, QString("c:\\"));
    QCOMPARE(scriptedUi->saveAsCalls[0].title, QString("Save Feast Writings"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only checks that the file holds the wizard's writings; the byte format itself is spelled out
    // in the test of the Feast texts.
    QCOMPARE(file.readAll(), feastFileBytes(writings()));
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList{"Done. Now exit this program and go to your copy of Microsoft Word, or "
                         "Lotus Word Pro, or WordPerfect etc. and load the file: \r\n\r\n" +
                         path + " to edit it."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QTRY_VERIFY(!openedWizard(main.get()));

    // A cancelled save dialog is silent, and the wizard closes as well.
    scriptedUi->clear();
    wizard = openWizard(main.get());
    // Goes straight to the last step without a search, which is enough to reach the save button.
    // No path is queued, so the save dialog counts as cancelled.
    wizard->showStep(5);
    QTest::mouseClick(button(wizard, "cmdOutput", 1), Qt::LeftButton);
    QVERIFY(scriptedUi->messages.isEmpty());
    QTRY_VERIFY(!openedWizard(main.get()));
}

void FeastWizardTest::overwriteDeclinedLeavesOldFile() {
    FeastWizard* wizard = wizardOnStepFive(6, {0});
    const QString path = QDir(folder.path()).filePath("old.txt");
    {
        // The inner block closes the file, so its text is on disk before the wizard finds it
        // there.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old text");
    }
    scriptedUi->saveAsAnswers.enqueue(path);
    scriptedUi->answers.enqueue(MsgAnswer::No);
    QTest::mouseClick(button(wizard, "cmdOutput", 1), Qt::LeftButton);
    QCOMPARE(scriptedUi->messageTexts(), QStringList{"File Exists. Overwrite it?"});
    QCOMPARE(scriptedUi->messages[0].buttons, MsgButtons::YesNo);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old text"));
    // Declining closes the wizard just as a cancelled save dialog does; only a failed save keeps
    // it open.
    QTRY_VERIFY(!openedWizard(main.get()));
}

void FeastWizardTest::failedSaveStaysOnStepFive() {
    // Mended: a file that cannot be written is told, not reported as "Done.", and the
    // wizard stays open so the writings are not lost.
    FeastWizard* wizard = wizardOnStepFive(6, {0});
    // The folder in this path is never created, so the file cannot be opened for writing.
    const QString path = QDir(folder.path()).filePath("no such folder/feast.txt");
    scriptedUi->saveAsAnswers.enqueue(path);
    QTest::mouseClick(button(wizard, "cmdOutput", 1), Qt::LeftButton);
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY(scriptedUi->messages[0].text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!scriptedUi->messages[0].text.startsWith("Done."));
    QVERIFY(!QFile::exists(path));
    // Events queued by the click get their turn first, so the checks below see the wizard as it is
    // afterwards.
    QCoreApplication::processEvents();
    QCOMPARE(openedWizard(main.get()), wizard);
    QCOMPARE(stepNumber(wizard)->text(), QString("5 of 5"));
}

void FeastWizardTest::printsEveryWritingAsAPage() {
    FeastWizard* wizard = wizardOnStepFive(6, {0, 1, 2, 3, 4});
    QCOMPARE(writings().size(), 5);
    const QString pdf = QDir(folder.path()).filePath("feast.pdf");
    scriptedUi->printAnswers.enqueue(PrintAnswer{1, pdf});
    QTest::mouseClick(button(wizard, "cmdOutput", 0), Qt::LeftButton);
    QCOMPARE(scriptedUi->printDialogs, 1);
    // Printing leaves the wizard open, unlike saving, so the same one can print again below.
    QCOMPARE(openedWizard(main.get()), wizard);

    QProcess text;
    // The last argument "-" sends the text to standard output. The pdftotext tool has to be
    // installed, or the wait below fails.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished());
    // pdftotext ends each page with a form feed, so five pages can split into six parts with the
    // last one empty.
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    QVERIFY(pages.size() >= 5);
    // Page k of the print holds section k, whose page in the book is k + 1: the first sheet has
    // "Text 1" and "Orrindel p.2".
    for (int k = 1; k <= 5; ++k) {
        QVERIFY2(pages[k - 1].contains(QStringLiteral("Text %1 about grace").arg(k)),
                 qPrintable(pages[k - 1]));
        QVERIFY(pages[k - 1].contains(QStringLiteral("Orrindel p.%1").arg(k + 1)));
    }
    QVERIFY(pages.size() == 5 || pages[5].trimmed().isEmpty());

    // A cancelled print dialog prints nothing and says nothing.
    scriptedUi->clear();
    // The earlier print has to go first, or the last check could not tell whether the cancelled
    // one wrote a file.
    QFile::remove(pdf);
    QTest::mouseClick(button(wizard, "cmdOutput", 0), Qt::LeftButton);
    // One and not two, because clear() also set the count back.
    QCOMPARE(scriptedUi->printDialogs, 1);
    QVERIFY(scriptedUi->messages.isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp and
// not in a header.
ORRINDEL_TEST_MAIN(FeastWizardTest)
#include "test_feastwizard.moc"
