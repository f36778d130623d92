// The program's windows at 150 % scale with a 14-point interface font: every caption, label and
// button shows its whole text, and every named control lies inside its parent.
#include "NamedChild.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "about/SplashWindow.h"
#include "feast/FeastWizard.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// What of `window` is cut off: named controls reaching outside their parent, labels whose
// text needs more room than they have, buttons narrower than their caption.
QStringList clippedControls(QWidget* window) {
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(window))
            continue;
        const QString name = w->objectName();
        if (QWidget* parent = w->parentWidget(); parent && !parent->rect().contains(w->geometry()))
            clipped << name + " outside its parent";
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->minimumSizeHint().width() <= label->width() &&
                                        label->minimumSizeHint().height() <= label->height();
            if (!fits)
                clipped << name + " text cut";
        }
        if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int caption =
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
            if (caption + 2 * margin > button->width() ||
                button->fontMetrics().height() > button->height())
                clipped << name + " caption cut";
        }
    }
    return clipped;
}

// Fails the case with the names of what is cut off.
#define VERIFY_NOTHING_CUT(window)                                                                 \
    do {                                                                                           \
        const QStringList clipped = clippedControls(window);                                       \
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));                               \
    } while (false)

QWidget* openFromMenu(MainWindow* main, const QString& item, const QString& window) {
    action(main, item)->trigger();
    QWidget* opened = main->findChild<QWidget*>(window);
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

} // namespace

class DialogsAtLargeFontsTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void mainWindowAndQuery();
    void feastStepsAndSelection();
    void splashWindow();
};

void DialogsAtLargeFontsTest::initTestCase() {
    QFont font = QApplication::font();
    font.setPointSize(14);
    QApplication::setFont(font);
}

void DialogsAtLargeFontsTest::nothingIsCutOff_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "mnuHelp(0)"
                           << "frmAbout";
    QTest::newRow("Options") << "mnuTools(1)"
                             << "frmOptions";
    QTest::newRow("Temporary Window") << "mnuView(0)"
                                      << "frmTempWindow";
    QTest::newRow("Add Bookmark") << "mnuBookMark(0)"
                                  << "frmAddBookMark";
    QTest::newRow("Edit Bookmarks") << "mnuBookMark(1)"
                                    << "frmBookMark";
    QTest::newRow("Headers Index") << "mnuView(1)"
                                   << "frmHeaders";
    QTest::newRow("Goto Page") << "mnuTools(4)"
                               << "frmGoto";
    QTest::newRow("Find Your Note") << "mnuTools(3)"
                                    << "frmNoteSearch";
}

void DialogsAtLargeFontsTest::nothingIsCutOff() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    // Nine bookmarks on a section with a long title fill every row of the edit dialog.
    Bookmarks bookmarks;
    for (int slot = 0; slot < 9; ++slot)
        bookmarks[slot] = {QStringLiteral("bookmark %1").arg(slot), "1 Thessalonians",
                           QString::number(slot + 100), 1000 + 10 * slot};
    SettingsStore::save(bookmarks);
    auto main = startProgramOn(simpleSections(9));
    QVERIFY(main);
    QWidget* opened = openFromMenu(main.get(), item, window);
    QVERIFY(opened);
    VERIFY_NOTHING_CUT(opened);
    opened->close();
}

void DialogsAtLargeFontsTest::mainWindowAndQuery() {
    auto main = startProgramOn(simpleSections(9));
    QVERIFY(main);
    // The logical size of a 1280 by 1024 screen at 150 %; the offscreen screen is smaller.
    main->resize(853, 683);
    QTRY_COMPARE(main->width(), 853);
    VERIFY_NOTHING_CUT(main.get());
    QTest::mouseClick(child(main.get(), "cmdQuery", 0), Qt::LeftButton);
    QWidget* query = main->findChild<QWidget*>("frmQuery");
    QVERIFY(query && QTest::qWaitForWindowExposed(query));
    VERIFY_NOTHING_CUT(query);
    query->close();
}

void DialogsAtLargeFontsTest::feastStepsAndSelection() {
    QList<SectionRow> rows = simpleSections(6);
    auto main = startProgramOn(rows);
    QVERIFY(main);
    auto* wizard = qobject_cast<FeastWizard*>(openFromMenu(main.get(), "mnuTools(6)", "frmFeast"));
    QVERIFY(wizard);
    for (int step = 1; step <= FeastWizard::StepCount; ++step) {
        wizard->showStep(step);
        VERIFY_NOTHING_CUT(wizard);
    }
    // The selection list of the theme search.
    wizard->showStep(4);
    child<QLineEdit>(wizard, "txtConcept")->setText("Section");
    QStringList inSelection{"not opened"};
    const ModalWatch dialog = whenModal([&inSelection](QWidget* modal) {
        inSelection = clippedControls(modal);
        modal->close();
    });
    QTest::mouseClick(child(wizard, "cmdNext", 3), Qt::LeftButton);
    QVERIFY2(inSelection.isEmpty(), qPrintable(inSelection.join(", ")));
    wizard->close();
}

void DialogsAtLargeFontsTest::splashWindow() {
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    VERIFY_NOTHING_CUT(&splash);
}

int main(int argc, char** argv) {
    // Set before the application exists, as a desktop's setting would be.
    qputenv("QT_SCALE_FACTOR", "1.5");
    DialogsAtLargeFontsTest test;
    return runOrrindelTest(argc, argv, &test);
}
#include "test_dialogs_at_large_fonts.moc"
