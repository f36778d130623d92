// The main window's layout in twips (note pane on and off, the minimum size, minimized) and
// the two display menus with their shortcuts.
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "mainwindow/MainLayout.h"
#include "platform/Twips.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QToolButton>

namespace {
// Within a pixel of a value in twips.
bool nearX(int pixels, double twips) {
    return qAbs(pixels - Twips::toPixelsX(twips)) <= 1;
}
bool nearY(int pixels, double twips) {
    return qAbs(pixels - Twips::toPixelsY(twips)) <= 1;
}

double twipsW(const QWidget* w) {
    return Twips::fromPixelsX(w->width());
}
double twipsH(const QWidget* w) {
    return Twips::fromPixelsY(w->height());
}

int sectionsShown(const MainWindow& main) {
    return int(txtMain(main)->text().count("\r\n\r\n"));
}
} // namespace

class LayoutTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void notePaneFollowsTheSettingAtStart_data();
    void notePaneFollowsTheSettingAtStart();
    void bottomRowFitsItsFrames();
    void narrowWindowWrapsTheBottomRow();
    void negativeHeightKeepsThePrevious();
    void minimumSize();
    void minimizedChangesNothing();
    void sectionsPerPageShortcuts_data();
    void sectionsPerPageShortcuts();
    void shiftF10DoesNothing();
    void fontSizeMenu_data();
    void fontSizeMenu();
    void displaySettingsReachBothBoxes();
    void tabWalksTheWindow_data();
    void tabWalksTheWindow();
    void dataControlTakesKeys();
    void dataControlCaptionTakesTheLargestSizeThatFits();

private:
    StartedProgram start(const QList<SectionRow>& sections = simpleSections(12));
};

StartedProgram LayoutTest::start(const QList<SectionRow>& sections) {
    return startProgramOn(sections);
}

void LayoutTest::geometry_data() {
    QTest::addColumn<bool>("viewNote");
    QTest::addColumn<QSize>("size"); // empty: the size the window opens with
    QTest::newRow("note pane on, opening size") << true << QSize();
    QTest::newRow("note pane on, wider") << true << QSize(1100, 600);
    QTest::newRow("note pane off, opening size") << false << QSize();
    QTest::newRow("note pane off, wider") << false << QSize(1100, 600);
}

void LayoutTest::geometry() {
    QFETCH(bool, viewNote);
    QFETCH(QSize, size);
    auto main = start();
    QVERIFY(main);
    if (viewNote != main.parts().preferences().values().viewNote)
        mnuView(main, 2)->trigger();
    if (size.isValid()) {
        main->resize(size);
        QTRY_COMPARE(main->size(), size);
    }
    QCOMPARE(main.parts().preferences().values().viewNote, viewNote);

    const double clientW = twipsW(main->centralWidget());
    const double clientH = twipsH(main->centralWidget());
    // The bottom frames keep their design left edges and sizes; their tops follow the height.
    const struct {
        QWidget* frame;
        double left, width;
    } frames[] = {{famTextToLookFor(main), 0, 3510},
                  {famMove(main), 3570, 3045},
                  {famQuery(main), 6720, 1110},
                  {famGoTo(main), 7920, 2295}};
    for (const auto& f : frames) {
        QCOMPARE(f.frame->x(), Twips::toPixelsX(f.left));
        QCOMPARE(f.frame->width(), Twips::toPixelsX(f.width));
        QCOMPARE(f.frame->height(), Twips::toPixelsY(1095));
        QVERIFY(nearY(f.frame->y(), clientH - 1095 - 50));
    }

    const QRect hidden = famHidden(main)->geometry();
    QCOMPARE(hidden.topLeft(), QPoint(0, 0));
    QCOMPARE(hidden.width(), main->centralWidget()->width());
    QVERIFY(nearY(hidden.height(), clientH - 1095 - 100));
    QVERIFY(hidden.bottom() < famTextToLookFor(main)->y());

    const QRect page = txtMain(main)->geometry();
    QVERIFY(nearX(page.x(), 50));
    QVERIFY(nearY(page.y(), 150));
    QVERIFY(nearX(page.width(), clientW - 100));
    const QRect bar = cmdBar(main)->geometry();
    const QRect note = txtNote(main)->geometry();
    QVERIFY(nearY(note.height(), 700));
    if (viewNote) {
        // Page text, then the bar directly below it, then the note box.
        QVERIFY(qAbs(page.y() + page.height() - bar.y()) <= 1);
        QVERIFY(qAbs(bar.y() + bar.height() - note.y()) <= 1);
        QCOMPARE(bar.x(), page.x());
        QCOMPARE(note.x(), page.x());
        QCOMPARE(bar.width(), page.width());
        QCOMPARE(note.width(), page.width());
        QVERIFY(note.y() + note.height() <= hidden.height());
        QVERIFY(nearY(page.height(), twipsH(famHidden(main)) - 225 - 700 - 195));
    } else {
        QVERIFY(nearY(page.height(), twipsH(famHidden(main)) - 225));
        // Out of sight, and still there, bound to the section.
        QVERIFY(txtNote(main)->isHidden());
        QVERIFY(cmdBar(main)->isHidden());
    }
}

void LayoutTest::notePaneFollowsTheSettingAtStart_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True") << "True" << true;
}

void LayoutTest::notePaneFollowsTheSettingAtStart() {
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    SettingsStore::write("ViewNote", stored);
    auto main = start();
    QVERIFY(main);
    QCOMPARE(mnuView(main, 2)->isChecked(), shown);
    QCOMPARE(txtNote(main)->isVisible(), shown);
    QCOMPARE(cmdBar(main)->isVisible(), shown);
    const double pageBottom = Twips::fromPixelsY(txtMain(main)->geometry().bottom() + 1);
    const double frame = twipsH(famHidden(main));
    // The page text down to 75 twips above the pane's bottom, or above the bar and the note.
    QVERIFY(qAbs(pageBottom - (shown ? frame - 75 - 700 - 195 : frame - 75)) <= 30);
}

void LayoutTest::bottomRowFitsItsFrames() {
    auto main = start();
    QVERIFY(main);
    for (QGroupBox* frame :
         {famTextToLookFor(main), famMove(main), famQuery(main), famGoTo(main)}) {
        // Below the caption and the border, inside the frame, and clear of each other.
        const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            QVERIFY2(frame->contentsRect().contains(control->geometry()),
                     qPrintable(control->objectName()));
            for (QWidget* other : controls)
                QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                         qPrintable(control->objectName() + " and " + other->objectName()));
        }
    }
    const QLabel* caption = datMain(main)->findChild<QLabel*>();
    QVERIFY(caption);
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <=
            caption->contentsRect().width());
}

// Narrower than the row (as a small screen at twice the scale gives it), the frames that would
// pass the right edge start a row below, at their design sizes, all in sight and clear of the
// page and of each other.
void LayoutTest::narrowWindowWrapsTheBottomRow() {
    auto main = start();
    QVERIFY(main);
    const int rowWidth = Twips::toPixelsX(7920 + 2295);
    main->resize(rowWidth - 80, 600);
    QTRY_COMPARE(main->width(), rowWidth - 80);
    const QList<QGroupBox*> frames = {famTextToLookFor(main), famMove(main), famQuery(main),
                                      famGoTo(main)};
    for (QGroupBox* frame : frames) {
        QVERIFY2(main->centralWidget()->rect().contains(frame->geometry()),
                 qPrintable(frame->objectName()));
        QVERIFY(frame->y() > famHidden(main)->geometry().bottom());
        QCOMPARE(frame->height(), Twips::toPixelsY(1095));
        for (QGroupBox* other : frames)
            QVERIFY(other == frame || !other->geometry().intersects(frame->geometry()));
    }
    QVERIFY(famGoTo(main)->y() > famQuery(main)->y());
    QCOMPARE(famGoTo(main)->x(), 0);
    QCOMPARE(famQuery(main)->y(), famTextToLookFor(main)->y());
}

void LayoutTest::negativeHeightKeepsThePrevious() {
    MainLayoutInput in;
    in.clientWidth = 900;
    in.clientHeight = 800; // less than the bottom row
    in.hiddenWidth = 5000;
    in.hiddenHeight = 4000;
    const MainLayout out = computeMainLayout(in);
    QCOMPARE(out.frameTop, 800.0 - 1095 - 50);
    QVERIFY(!out.famHidden.height);
    QCOMPARE(*out.famHidden.width, 900.0);

    in.clientWidth = -10; // narrower than nothing
    const MainLayout narrow = computeMainLayout(in);
    QVERIFY(!narrow.famHidden.width);
    QVERIFY(!narrow.famHidden.height);
}

void LayoutTest::minimumSize() {
    auto main = start();
    QVERIFY(main);
    const int hiddenHeight = famHidden(main)->height();
    main->resize(10, 10);
    const QSize minimum = Twips::sizeToPixels(1000, 1000);
    QTRY_COMPARE(main->size(), minimum);
    QTRY_COMPARE(famHidden(main)->width(), main->centralWidget()->width());
    // Too small for the page area: it keeps its height.
    QCOMPARE(famHidden(main)->height(), hiddenHeight);
    QVERIFY(nearY(famMove(main)->y(), twipsH(main->centralWidget()) - 1145));

    main->resize(2000, 5);
    QTRY_COMPARE(main->size(), QSize(2000, minimum.height()));
}

void LayoutTest::minimizedChangesNothing() {
    auto main = start();
    QVERIFY(main);
    main->showMinimized();
    QTRY_VERIFY(main->isMinimized());
    const QRect page = txtMain(main)->geometry();
    const QRect note = txtNote(main)->geometry();
    mnuView(main, 2)->trigger(); // the note window off, laid out while minimized
    QVERIFY(!main.parts().preferences().values().viewNote);
    QCOMPARE(txtMain(main)->geometry(), page);
    QCOMPARE(txtNote(main)->geometry(), note);
    main->showNormal();
    QTRY_VERIFY(txtNote(main)->isHidden());
}

void LayoutTest::sectionsPerPageShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("sections");
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("Shift+F%d", k) << int(Qt::Key_F1 + k - 1) << k;
    QTest::newRow("Shift+F11") << int(Qt::Key_F11) << 10;
}

void LayoutTest::sectionsPerPageShortcuts() {
    QFETCH(int, key);
    QFETCH(int, sections);
    auto main = start();
    QVERIFY(main);
    datMain(main)->nextButton()->click();
    QTest::keyClick(main.get(), Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(main.parts().preferences().values().paragraphsPerPage, sections);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(mnuPara(main, k)->isChecked(), k == sections);
    QCOMPARE(sectionsShown(*main), sections);
    QVERIFY(txtMain(main)->text().startsWith("Section 2 text."));
}

void LayoutTest::shiftF10DoesNothing() {
    auto main = start();
    QVERIFY(main);
    const QString page = txtMain(main)->text();
    QTest::keyClick(main.get(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(main.parts().preferences().values().paragraphsPerPage, 3);
    QCOMPARE(txtMain(main)->text(), page);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(mnuPara(main, k)->isChecked(), k == 3);
}

void LayoutTest::fontSizeMenu_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("points");
    QTest::newRow("Small") << 0 << 10;
    QTest::newRow("Medium") << 1 << 14;
    QTest::newRow("Large") << 2 << 17;
    QTest::newRow("Extra Large") << 3 << 24;
    QTest::newRow("Really too large") << 4 << 30;
}

void LayoutTest::fontSizeMenu() {
    QFETCH(int, index);
    QFETCH(int, points);
    auto main = start();
    QVERIFY(main);
    datMain(main)->nextButton()->click();
    const QString page = txtMain(main)->text();
    mnuFont(main, index == 0 ? 1 : 0)->trigger(); // a check mark to move away from
    mnuFont(main, index)->trigger();
    QCOMPARE(main.parts().preferences().values().font.pointSize(), points);
    QCOMPARE(txtMain(main)->font().pointSizeF(), double(points));
    QCOMPARE(txtNote(main)->font().pointSizeF(), double(points));
    for (int k = 0; k < 5; ++k)
        QCOMPARE(mnuFont(main, k)->isChecked(), k == index);
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(main->book().field("ID").toLongLong(), qint64(1010));
}

void LayoutTest::displaySettingsReachBothBoxes() {
    auto main = start();
    QVERIFY(main);
    datMain(main)->lastButton()->click();
    // Set anew, the preferences reach the window by their change signal.
    Preferences preferences = main.parts().preferences().values();
    preferences.font = readerFont("DejaVu Sans", 16, true, true);
    preferences.foreColor = QColor(255, 0, 0);
    preferences.backColor = QColor(0, 255, 0);
    preferences.paragraphsPerPage = 1;
    main.parts().preferences().set(preferences);
    for (TextBox* box : {txtMain(main), txtNote(main)}) {
        QCOMPARE(box->font().family(), QString("DejaVu Sans"));
        QCOMPARE(box->font().pointSizeF(), 16.0);
        QVERIFY(box->font().bold());
        QVERIFY(box->font().italic());
        QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 255, 0));
    }
    // ... and the page is drawn again with the new number of sections.
    QCOMPARE(txtMain(main)->text(), QString("Section 12 text.\r\n\r\n"));
}

void LayoutTest::tabWalksTheWindow_data() {
    QTest::addColumn<bool>("viewNote");
    QTest::newRow("note pane shown") << true;
    QTest::newRow("note pane hidden") << false;
}

// Mended faults: Tab in the page text inserted a tab into the page, Tab in the note box typed a
// tab into the note (so the bar, the last stop, could not be reached going forwards), and
// Shift+Tab reached the hidden note pane's controls out of sight.
void LayoutTest::tabWalksTheWindow() {
    QFETCH(bool, viewNote);
    // A note that is not empty, which leaving the box keeps as it is.
    QList<SectionRow> sections = simpleSections(12);
    sections[0].note = QString("kept as it is");
    auto main = start(sections);
    QVERIFY(main);
    if (viewNote != main.parts().preferences().values().viewNote)
        mnuView(main, 2)->trigger();
    const QString page = txtMain(main)->text();
    const QString note = txtNote(main)->text();
    QCOMPARE(note, QString("kept as it is"));
    QStringList order = {"txtFind",    "optFind(0)", "cmdFind(0)", "cmdFind(1)",  "cmdFind(2)",
                         "cmdFind(3)", "datMain",    "hsbMain",    "cmdQuery(0)", "cmdQuery(1)",
                         "cmbGoto",    "cmdGoTo",    "txtMain"};
    if (viewNote)
        order << "txtNote"
              << "cmdBar";
    order << "txtFind";

    txtFind(main)->setFocus();
    QCOMPARE(tabChain(int(order.size())), order);
    // Shift+Tab walks the same stops the other way round.
    txtFind(main)->setFocus();
    QStringList backwards;
    for (int i = 0; i < order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        while (focus->objectName().isEmpty() && focus->parentWidget())
            focus = focus->parentWidget();
        backwards.prepend(focus->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }
    QCOMPARE(backwards, order);
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(txtNote(main)->text(), note);
    QVERIFY(!main.parts().session().notes().hasPendingEdit());
}

// The data control's arrows from the keyboard: a tab stop after the find buttons.
void LayoutTest::dataControlTakesKeys() {
    auto main = start();
    QVERIFY(main);
    cmdFind(main, 3)->setFocus();
    QTest::keyClick(cmdFind(main, 3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), datMain(main));
    const struct {
        Qt::Key key;
        int firstSection;
    } steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2},   {Qt::Key_Up, 1},
                 {Qt::Key_Up, 1},    {Qt::Key_End, 12}, {Qt::Key_Right, 12}, {Qt::Key_Home, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(datMain(main), step.key);
        QVERIFY2(txtMain(main)->text().startsWith(
                     QStringLiteral("Section %1 text.").arg(step.firstSection)),
                 qPrintable(txtMain(main)->text()));
    }
    QVERIFY(scriptedUi->messages.isEmpty());
}

// Narrower and narrower, the caption takes the largest half-point step of type that fits
// between the arrows, down to 6.5 points. The window gives the control a fixed size, so it is
// tried on its own, free to be narrower than its caption.
void LayoutTest::dataControlCaptionTakesTheLargestSizeThatFits() {
    Recordset noBook;
    DataControl own(noBook);
    DataControl* control = &own;
    control->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    control->setCaption(QStringLiteral("Click to move around"));
    control->show();
    const QLabel* caption = control->findChild<QLabel*>();
    QVERIFY(caption);
    const QString text = caption->text();
    const int arrows = control->firstButton()->width() + control->previousButton()->width() +
                       control->nextButton()->width() + control->lastButton()->width();
    const double ownSize = control->font().pointSizeF();
    const int fullWidth = QFontMetrics(control->font()).horizontalAdvance(text);
    for (int room = fullWidth + 10; room > 0; room -= 3) {
        control->resize(room + arrows + 2 * caption->frameWidth() + 2, control->height());
        QCOMPARE(control->width(), room + arrows + 2 * caption->frameWidth() + 2);
        double expected = ownSize;
        QFont type = control->font();
        for (double size = ownSize; size > 6; size -= 0.5) {
            expected = size;
            type.setPointSizeF(size);
            if (QFontMetrics(type).horizontalAdvance(text) <= room)
                break;
        }
        QVERIFY2(caption->font().pointSizeF() == expected,
                 qPrintable(QStringLiteral("room %1: %2 points, not %3")
                                .arg(room)
                                .arg(caption->font().pointSizeF())
                                .arg(expected)));
    }
}

ORRINDEL_TEST_MAIN(LayoutTest)
#include "test_layout.moc"
