// The program's windows at 150 % scale (or the scale QT_SCALE_FACTOR gives) with a 14-point
// interface font, given to the application or by a style sheet: every caption, label and button
// shows its whole text, every named control lies inside its parent, and every title fits its
// window.
#include "NamedChild.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "about/SplashWindow.h"
#include "feast/FeastWizard.h"
#include "platform/TextBox.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <optional>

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

// ... nor overlapping, and the title fits.
#define VERIFY_WINDOW_WHOLE(window)                                                                \
    do {                                                                                           \
        VERIFY_NOTHING_CUT(window);                                                                \
        const QStringList overlapping = overlappingControls(window);                               \
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(", ")));                       \
        QVERIFY2(titleFits(window), qPrintable("title cut: " + (window)->windowTitle()));          \
    } while (false)

// Named controls of `window` that overlap a visible sibling.
QStringList overlappingControls(QWidget* window) {
    QStringList overlapping;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(window) || !w->parentWidget())
            continue;
        for (QObject* o : w->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (sibling && sibling != w && !sibling->isWindow() && sibling->isVisibleTo(window) &&
                !sibling->objectName().isEmpty() && w->objectName() < sibling->objectName() &&
                w->geometry().intersects(sibling->geometry()))
                overlapping << w->objectName() + " overlaps " + sibling->objectName();
        }
    }
    return overlapping;
}

// A title bar draws the title in the desktop's bold face beside its icon and buttons: the window
// is at least as wide as the title with room for four of them.
bool titleFits(const QWidget* window) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int buttons = 4 * QFontMetrics(bold).height();
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + buttons <= window->width();
}

// The lines of the headers index that the list does not show whole, side by side with no
// eliding: the list scrolls sideways to any line wider than the window.
QStringList headerLinesCut(QWidget* headers) {
    QStringList cut;
    auto* list = child<QListWidget>(headers, "lstAll");
    if (!list)
        return {"no list"};
    const int contentWidth = list->viewport()->width() + list->horizontalScrollBar()->maximum();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const int needed = list->fontMetrics().horizontalAdvance(item->text());
        if (list->visualItemRect(item).width() < needed || contentWidth < needed)
            cut << item->text();
    }
    return cut;
}

// The interface font of 14 points given by a style sheet, as `-stylesheet` gives it: the
// widgets' fonts grow, QApplication::font() stays the desktop's.
class StyleSheetFont {
public:
    StyleSheetFont() : m_font(QApplication::font()) {
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        qApp->setStyleSheet("* { font-size: 14pt; }");
    }
    ~StyleSheetFont() {
        qApp->setStyleSheet(QString());
        QApplication::setFont(m_font);
    }

private:
    QFont m_font;
};

// The nine bookmarks that fill every row of the edit dialog, on a section with a long title.
void storeNineBookmarks() {
    Bookmarks bookmarks;
    for (int slot = 0; slot < 9; ++slot)
        bookmarks[slot] = {QStringLiteral("bookmark %1").arg(slot), "1 Thessalonians",
                           QString::number(slot + 100), 1000 + 10 * slot};
    SettingsStore::save(bookmarks);
}

// Sections with bodies longer than the headers' 70 characters, so that every line is whole.
QList<SectionRow> longSections(int count) {
    QList<SectionRow> rows = simpleSections(count);
    for (SectionRow& row : rows)
        row.body =
            QStringLiteral("Wide words: WWWWW MMMMM %1 ").arg(row.body.toString()).repeated(4);
    return rows;
}

} // namespace

// The two ways a reader gives the larger font: to the application (as the platform theme does)
// or by a style sheet.
void addFontRoutes() {
    QTest::addColumn<bool>("styleSheet");
}

// A case for each route, for a test that has no other column.
void addFontRouteRows() {
    addFontRoutes();
    QTest::newRow("application font") << false;
    QTest::newRow("style sheet") << true;
}

// The font of the case's route; the application font of 14 points is set for the whole run.
std::optional<StyleSheetFont> fontOfRoute() {
    QFETCH(bool, styleSheet);
    std::optional<StyleSheetFont> font;
    if (styleSheet)
        font.emplace();
    return font;
}

class DialogsAtLargeFontsTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void mainWindowAndQuery();
    void mainWindowWhole_data();
    void mainWindowWhole();
    void feastStepsAndSelection_data();
    void feastStepsAndSelection();
    void splashWindow_data();
    void splashWindow();
    void sampleShowsItsColoursUnderStyleSheet();
};

void DialogsAtLargeFontsTest::initTestCase() {
    QFont font = QApplication::font();
    font.setPointSize(14);
    QApplication::setFont(font);
}

void DialogsAtLargeFontsTest::nothingIsCutOff_data() {
    // The main window's action or button that opens the window, and the window's name.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    addFontRoutes();
    const QStringList windows[] = {
        {"About", "mnuHelp(0)", "frmAbout"},
        {"Options", "mnuTools(1)", "frmOptions"},
        {"Temporary Window", "mnuView(0)", "frmTempWindow"},
        {"Add Bookmark", "mnuBookMark(0)", "frmAddBookMark"},
        {"Edit Bookmarks", "mnuBookMark(1)", "frmBookMark"},
        {"Headers Index", "mnuView(1)", "frmHeaders"},
        {"Goto Page", "mnuTools(4)", "frmGoto"},
        {"Find Your Note", "mnuTools(3)", "frmNoteSearch"},
        {"Query", "cmdQuery(0)", "frmQuery"},
        {"Find All", "mnuToolsFindAll", "frmFindAll"},
        {"Note History", "mnuEditNoteHistory", "frmNoteHistory"},
    };
    for (const QStringList& w : windows) {
        QTest::newRow(qPrintable(w[0])) << w[1] << w[2] << false;
        QTest::newRow(qPrintable(w[0] + ", style sheet")) << w[1] << w[2] << true;
    }
}

void DialogsAtLargeFontsTest::nothingIsCutOff() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    const auto font = fontOfRoute();
    storeNineBookmarks();
    auto main = startProgramOn(longSections(9));
    QVERIFY(main);
    QWidget* opened = openAsReaderDoes(main.get(), item, window);
    QVERIFY(opened);
    VERIFY_WINDOW_WHOLE(opened);
    if (window == "frmHeaders") {
        const QStringList cut = headerLinesCut(opened);
        QVERIFY2(cut.isEmpty(), qPrintable("header lines cut: " + cut.join("\n")));
    }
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

void DialogsAtLargeFontsTest::mainWindowWhole_data() {
    addFontRouteRows();
}

// The main window as it opens on a 1920 by 1200 screen at the run's scale: the bottom row's
// frames show their whole captions and controls, side by side or in rows of their own, inside
// the window and below the page; the note bar shows its whole caption.
void DialogsAtLargeFontsTest::mainWindowWhole() {
    const auto font = fontOfRoute();
    auto main = startProgramOn(simpleSections(9));
    QVERIFY(main);
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    const QSize opening(int(1920 / scale * 0.98), int(1200 / scale * 0.95));
    main->resize(opening);
    QTRY_COMPARE(main->size(), opening);
    VERIFY_WINDOW_WHOLE(main.get());
    const QWidget* client = main->centralWidget();
    const QRect page = famHidden(main)->geometry();
    for (QGroupBox* frame :
         {famTextToLookFor(main), famMove(main), famQuery(main), famGoTo(main)}) {
        const QString name = frame->objectName();
        QVERIFY2(client->rect().contains(frame->geometry()), qPrintable(name + " outside"));
        QVERIFY2(frame->geometry().top() > page.bottom(), qPrintable(name + " over the page"));
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect caption =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel);
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) <= caption.width() &&
                     frame->rect().contains(caption),
                 qPrintable(name + " caption cut"));
        // Each control lies below the caption.
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(control->geometry().top() >= caption.bottom(),
                     qPrintable(control->objectName() + " over the caption of " + name));
    }
    const QWidget* bar = cmdBar(main);
    QVERIFY(bar->fontMetrics().height() <= bar->height());
    QVERIFY(bar->fontMetrics().horizontalAdvance(bar->accessibleName()) <= bar->width());
    QVERIFY(txtMain(main)->height() > 0);
}

void DialogsAtLargeFontsTest::feastStepsAndSelection_data() {
    addFontRouteRows();
}

void DialogsAtLargeFontsTest::feastStepsAndSelection() {
    const auto font = fontOfRoute();
    QList<SectionRow> rows = simpleSections(6);
    auto main = startProgramOn(rows);
    QVERIFY(main);
    auto* wizard =
        qobject_cast<FeastWizard*>(openAsReaderDoes(main.get(), "mnuTools(6)", "frmFeast"));
    QVERIFY(wizard);
    for (int step = 1; step <= FeastWizard::StepCount; ++step) {
        wizard->showStep(step);
        VERIFY_WINDOW_WHOLE(wizard);
    }
    // The selection list of the theme search.
    wizard->showStep(4);
    child<QLineEdit>(wizard, "txtConcept")->setText("Section");
    QStringList inSelection{"not opened"};
    const ModalWatch dialog = whenModal([&inSelection](QWidget* modal) {
        inSelection = clippedControls(modal) + overlappingControls(modal);
        if (!titleFits(modal))
            inSelection << "title cut";
        modal->close();
    });
    QTest::mouseClick(child(wizard, "cmdNext", 3), Qt::LeftButton);
    QVERIFY2(inSelection.isEmpty(), qPrintable(inSelection.join(", ")));
    wizard->close();
}

void DialogsAtLargeFontsTest::splashWindow_data() {
    addFontRouteRows();
}

void DialogsAtLargeFontsTest::splashWindow() {
    const auto font = fontOfRoute();
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    VERIFY_NOTHING_CUT(&splash);
}

// A style sheet gives a text box's text area a palette of its own: the Options sample still
// shows the reader's background colour (it was white).
void DialogsAtLargeFontsTest::sampleShowsItsColoursUnderStyleSheet() {
    StyleSheetFont font;
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QWidget* options = openAsReaderDoes(main.get(), "mnuTools(1)", "frmOptions");
    QVERIFY(options);
    auto* sample = child<TextBox>(options, "txtSample");
    QVERIFY(sample);
    const QImage shown = sample->viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(2, shown.height() - 3), sample->palette().color(QPalette::Base));
    options->close();
}

int main(int argc, char** argv) {
    // Set before the application exists, as a desktop's setting would be; a run at another
    // scale sets it itself.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.5");
    DialogsAtLargeFontsTest test;
    return runOrrindelTest(argc, argv, &test);
}
#include "test_dialogs_at_large_fonts.moc"
