// Every window of the program as a screen reader sees it through QAccessible: each control a
// reader can work (buttons, boxes, lists, menu items...) has a name, and each label that
// introduces a field is that field's buddy, so the name and the access key reach it.
#include "NamedChild.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "about/SplashWindow.h"
#include "feast/FeastWizard.h"
#include "settings/SettingsStore.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// A scroll bar that a text box or a list shows for its own content is named by that box.
bool isScrollAreasOwnBar(const QObject* object) {
    if (!qobject_cast<const QScrollBar*>(object))
        return false;
    for (const QObject* up = object->parent(); up; up = up->parent())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

// How a case names a control: its objectName, or its nearest named ancestor's and its class.
QString nameOf(const QObject* object) {
    if (!object)
        return QStringLiteral("(no object)");
    if (!object->objectName().isEmpty())
        return object->objectName();
    for (const QObject* up = object->parent(); up; up = up->parent())
        if (!up->objectName().isEmpty())
            return up->objectName() + QLatin1Char('/') + object->metaObject()->className();
    return QLatin1String(object->metaObject()->className());
}

// The name of an interface as a reader hears it. A combo box reports its current item as its
// name when nothing else names it, which tells the reader nothing about what it chooses.
QString spokenName(QAccessibleInterface* iface) {
    const QString name = iface->text(QAccessible::Name);
    if (iface->role() == QAccessible::ComboBox && name == iface->text(QAccessible::Value)) {
        const auto* widget = qobject_cast<const QWidget*>(iface->object());
        if (widget && widget->accessibleName().isEmpty())
            return QString();
    }
    return name;
}

void collectUnnamed(QAccessibleInterface* iface, QStringList& unnamed) {
    if (!iface || iface->state().invisible)
        return;
    const QAccessible::Role role = iface->role();
    if (isInteractive(role) && !isScrollAreasOwnBar(iface->object()) &&
        spokenName(iface).trimmed().isEmpty())
        unnamed << nameOf(iface->object());
    // The items of a list, a combo box or a menu bar are its own content, named by their text.
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
        role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed);
}

// The visible controls of `window` that have no accessible name, and the visible items of its
// menus (open or not) that have none.
QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; items && i < items->childCount(); ++i) {
            QAccessibleInterface* item = items->child(i);
            if (item && !item->state().invisible && item->role() == QAccessible::MenuItem &&
                item->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << nameOf(item->object());
        }
    }
    return unnamed;
}

// A heading over a column of a grid ("Description:" over the bookmarks' text boxes) names the
// column; each field below it has a name of its own.
bool isColumnHeading(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    const auto* grid = parent ? qobject_cast<const QGridLayout*>(parent->layout()) : nullptr;
    const int index = grid ? grid->indexOf(label) : -1;
    if (index < 0)
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row == 0 && grid->rowCount() > 1;
}

// Labels that introduce a field ("Find what:", or one with an access key) and have no buddy:
// the reader hears the field unnamed and the access key goes nowhere.
QStringList labelsWithoutBuddy(QWidget* window) {
    QStringList lone;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text().trimmed();
        const bool introducesField =
            text.endsWith(QLatin1Char(':')) || QString(text).remove("&&").contains('&');
        if (label->isVisibleTo(window) && introducesField && !label->buddy() &&
            !isColumnHeading(label))
            lone << nameOf(label);
    }
    return lone;
}

QWidget* openedWindow(MainWindow* main, const QString& name) {
    QWidget* opened = nullptr;
    for (QWidget* window : main->findChildren<QWidget*>(name))
        if (window->isVisible())
            opened = window;
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

} // namespace

// Fails the case with the names of the controls that a screen reader cannot name.
#define VERIFY_EVERY_CONTROL_NAMED(window)                                                         \
    do {                                                                                           \
        const QStringList unnamed = unnamedControls(window);                                       \
        QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));      \
        const QStringList lone = labelsWithoutBuddy(window);                                       \
        QVERIFY2(lone.isEmpty(), qPrintable("label without buddy: " + lone.join(", ")));           \
    } while (false)

class AccessibilityTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void mainWindow();
    void windowsOfTheProgram_data();
    void windowsOfTheProgram();
    void feastWizardStepsAndSelection();
    void focusOrder_data();
    void focusOrder();
    void noteBarMovesByKeys();
    void splashWindow();
    void programNameForReaders();
    void controlsNamedForWhatTheyAre_data();
    void controlsNamedForWhatTheyAre();
    void mainWindowControlsForReaders_data();
    void mainWindowControlsForReaders();
};

void AccessibilityTest::mainWindow() {
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    VERIFY_EVERY_CONTROL_NAMED(main.get());
}

void AccessibilityTest::windowsOfTheProgram_data() {
    // The main window's action or button that opens the window, and the window's name.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "mnuHelp(0)"
                           << "frmAbout";
    QTest::newRow("Options") << "mnuTools(1)"
                             << "frmOptions";
    QTest::newRow("Query") << "cmdQuery(0)"
                           << "frmQuery";
    QTest::newRow("Headers") << "cmdGoTo"
                             << "frmHeaders";
    QTest::newRow("Goto") << "mnuTools(4)"
                          << "frmGoto";
    QTest::newRow("Find Your Note") << "mnuTools(3)"
                                    << "frmNoteSearch";
    QTest::newRow("Add Bookmark") << "mnuBookMark(0)"
                                  << "frmAddBookMark";
    QTest::newRow("Edit Bookmarks") << "mnuBookMark(1)"
                                    << "frmBookMark";
    QTest::newRow("Temporary Window") << "mnuView(0)"
                                      << "frmTempWindow";
}

void AccessibilityTest::windowsOfTheProgram() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    // A few bookmarks fill rows of the edit dialog.
    Bookmarks bookmarks;
    for (int slot = 0; slot < 3; ++slot)
        bookmarks[slot] = {QStringLiteral("bookmark %1").arg(slot), "Section 1",
                           QString::number(slot + 3), slot + 1};
    SettingsStore::save(bookmarks);
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    QWidget* opened = openAsReaderDoes(main.get(), opener, window);
    QVERIFY(opened);
    VERIFY_EVERY_CONTROL_NAMED(opened);
    opened->close();
}

void AccessibilityTest::feastWizardStepsAndSelection() {
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    action(main.get(), "mnuTools(6)")->trigger();
    auto* wizard = qobject_cast<FeastWizard*>(openedWindow(main.get(), "frmFeast"));
    QVERIFY(wizard);
    for (int step = 1; step <= FeastWizard::StepCount; ++step) {
        wizard->showStep(step);
        VERIFY_EVERY_CONTROL_NAMED(wizard);
    }
    // The selection list of the theme search, opened by the fourth step's "Next".
    wizard->showStep(4);
    child<QLineEdit>(wizard, "txtConcept")->setText("Section");
    QStringList unnamed{"not opened"};
    QStringList lone;
    const ModalWatch dialog = whenModal([&](QWidget* modal) {
        unnamed = unnamedControls(modal);
        lone = labelsWithoutBuddy(modal);
        modal->close();
    });
    QTest::mouseClick(child(wizard, "cmdNext", 3), Qt::LeftButton);
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));
    QVERIFY2(lone.isEmpty(), qPrintable("label without buddy: " + lone.join(", ")));
    wizard->close();
}

void AccessibilityTest::focusOrder_data() {
    // Tab from the control that has the focus when the window opens, round to it again.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Options") << "mnuTools(1)"
                             << "frmOptions"
                             << QStringList{"cboParagraphsPerPage", "chkIgnoreAccents",
                                            "cmdChangeFont",        "cmdColor",
                                            "cmdBackColor",         "cmdOptions(0)",
                                            "cmdOptions(1)",        "txtSample",
                                            "cboParagraphsPerPage"};
    QTest::newRow("Find Your Note")
        << "mnuTools(3)"
        << "frmNoteSearch"
        << QStringList{"txtNoteSearch",    "cmdNoteSearch(1)", "cmdNoteSearch(0)",
                       "cmdNoteSearch(2)", "cmdNoteSearch(3)", "txtNoteSearch"};
    QTest::newRow("Add Bookmark") << "mnuBookMark(0)"
                                  << "frmAddBookMark"
                                  << QStringList{"txtAddBookMark", "cmdAddBookMark(0)",
                                                 "cmdAddBookMark(1)", "txtAddBookMark"};
}

void AccessibilityTest::focusOrder() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    action(main.get(), opener)->trigger();
    QWidget* opened = openedWindow(main.get(), window);
    QVERIFY(opened);
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(tabChain(int(order.size())), order);
    opened->close();
}

// The bar between the page and the note moves by the keyboard as well as by the mouse.
void AccessibilityTest::noteBarMovesByKeys() {
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    QWidget* bar = cmdBar(main);
    TextBox* note = txtNote(main);
    bar->setFocus();
    QVERIFY(bar->hasFocus());
    const int before = note->height();
    QTest::keyClick(bar, Qt::Key_Down);
    QVERIFY2(note->height() < before, "Down makes the note smaller");
    QVERIFY(bar->hasFocus());
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(bar, Qt::Key_Up);
    // As high as the pane allows, with the page still in sight.
    QVERIFY(note->height() > before);
    QVERIFY(txtMain(main)->height() > 0);
    QVERIFY(bar->hasFocus());
}

void AccessibilityTest::splashWindow() {
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    VERIFY_EVERY_CONTROL_NAMED(&splash);
}

// A reader hears the program's name; the settings keep theirs, and no title gains a suffix.
void AccessibilityTest::programNameForReaders() {
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application);
    QCOMPARE(application->role(), QAccessible::Application);
    QCOMPARE(application->text(QAccessible::Name), QString("Orrindel"));
    QCOMPARE(QCoreApplication::applicationName(), QString("mirval"));
    QVERIFY2(!main->windowTitle().contains(QChar(0x2014)), qPrintable(main->windowTitle()));
}

void AccessibilityTest::controlsNamedForWhatTheyAre_data() {
    // The opener of the window, the window, one of its controls (the window itself when
    // empty), and the role and name a reader is told.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Feast wizard") << "mnuTools(6)"
                                  << "frmFeast" << QString() << int(QAccessible::Dialog)
                                  << "19-Day Feast Preparation Wizard";
    QTest::newRow("Go-to page list") << "mnuTools(4)"
                                     << "frmGoto"
                                     << "cmbPage" << int(QAccessible::ComboBox) << "Page";
    for (int k = 0; k < 6; ++k)
        QTest::addRow("query join %d", k + 1)
            << "cmdQuery(0)"
            << "frmQuery" << indexedName("cboAndOr", k) << int(QAccessible::ComboBox)
            << QStringLiteral("Join of terms %1 and %2").arg(k + 1).arg(k + 2);
    QTest::newRow("Feast name list")
        << "mnuTools(6)"
        << "frmFeast"
        << "cmbFeastname" << int(QAccessible::ComboBox) << "Feast name";
}

// A combo box is named for what it chooses, not by the item it shows (Qt's own way on Linux):
// the six joins of the query are not all "AND".
void AccessibilityTest::controlsNamedForWhatTheyAre() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    QWidget* opened = openAsReaderDoes(main.get(), opener, window);
    QVERIFY(opened);
    QWidget* target = control.isEmpty() ? opened : child(opened, control);
    QVERIFY(target);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (auto* box = qobject_cast<QComboBox*>(target)) {
        // The item shown is its value, and its list and text field are still its children.
        QCOMPARE(iface->text(QAccessible::Value), box->currentText());
        QCOMPARE(iface->childCount(), box->isEditable() ? 2 : 1);
        QCOMPARE(iface->child(0)->object(), static_cast<QObject*>(box->view()));
    }
    opened->close();
}

void AccessibilityTest::mainWindowControlsForReaders_data() {
    // A control of the main window, the role and name a reader is told, and its tooltip.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("first arrow") << "datMain.first" << int(QAccessible::Button) << "First section"
                                 << "First section";
    QTest::newRow("previous arrow")
        << "datMain.previous" << int(QAccessible::Button) << "Previous section"
        << "Previous section";
    QTest::newRow("next arrow") << "datMain.next" << int(QAccessible::Button) << "Next section"
                                << "Next section";
    QTest::newRow("last arrow") << "datMain.last" << int(QAccessible::Button) << "Last section"
                                << "Last section";
    QTest::newRow("data control") << "datMain" << int(QAccessible::ToolBar) << "Sections"
                                  << QString();
    QTest::newRow("note bar") << "cmdBar" << int(QAccessible::Separator) << "Enter note here"
                              << QString();
}

// The data control's arrows were named only by their glyphs, the control itself was a filler,
// and the note bar's role was unknown.
void AccessibilityTest::mainWindowControlsForReaders() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    auto main = startProgramOn(simpleSections(6));
    QVERIFY(main);
    auto* target = main->centralWidget()->findChild<QWidget*>(control);
    QVERIFY(target);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(target->toolTip(), toolTip);
    // Its parent lists one control of that name, shown or not.
    QAccessibleInterface* parent = iface->parent();
    QVERIFY(parent);
    int listed = 0;
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* sibling = parent->child(i);
            sibling && sibling->text(QAccessible::Name) == name)
            ++listed;
    QCOMPARE(listed, 1);
    QVERIFY(parent->indexOfChild(iface) >= 0);
}

ORRINDEL_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
