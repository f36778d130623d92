// The main window's layout in twips (note pane on and off, the minimum size, minimized) and
// the two display menus with their shortcuts.
#include "TestEnv.h"

#include "platform/Twips.h"
#include "reader/MainLayout.h"
#include "reader/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
// Within a pixel of a value in twips.
bool nearX(int pixels, double twips) {
    // The pixel of slack covers rounding: the tests rebuild positions from sizes that are already
    // whole pixels, so their sum can land one pixel away from the layout's own.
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

int sectionsShown(const frmMain& main) {
    // Counts the blank line that ends each section, the last one included, so a page of "Section
    // 12 text." and its line breaks gives 1. This holds as long as no section text has a blank
    // line of its own.
    return int(main.txtMain->text().count("\r\n\r\n"));
}
} // namespace

// Tests that need a window open their own with start() and check it for null before use.
// negativeHeightKeepsThePrevious() needs none, as it calls computeMainLayout() directly.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void geometry_data();
    void geometry();
    void bottomRowFitsItsFrames();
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

private:
    std::unique_ptr<frmMain> start();
};

// Qt Test runs this before each test function and again for each of its data rows, so messages
// recorded in one run are not counted in the next.
void LayoutTest::init() {
    clearSettings();
    scriptedUi->clear();
}

std::unique_ptr<frmMain> LayoutTest::start() {
    auto main = startProgramOn(simpleSections(12));
    if (main) {
        main->activateWindow();
        // An inactive window gives only a warning here, because the geometry tests can do without
        // activation. The tests that compare QApplication::focusWidget() depend on it, so look for
        // this warning first when they fail.
        if (!QTest::qWaitForWindowActive(main.get()))
            qWarning("the main window did not become active");
    }
    return main;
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
    // The menu entry toggles the pane, so it is clicked only when the preference differs from the
    // wanted state; clicking regardless would turn a correct state into the wrong one.
    if (viewNote != main->preferences().viewNote)
        main->mnuView_Click(2);
    // A default QSize is -1 by -1 and so not valid, which leaves the window at its opening size.
    if (size.isValid()) {
        main->resize(size);
        // The window system may apply the new size later, so the test waits for it before it reads
        // any geometry.
        QTRY_COMPARE(main->size(), size);
    }
    QCOMPARE(main->preferences().viewNote, viewNote);

    const double clientW = twipsW(main->centralWidget());
    const double clientH = twipsH(main->centralWidget());
    // The bottom frames keep their design left edges and sizes; their tops follow the height.
    const struct {
        QWidget* frame;
        double left, width;
    } frames[] = {{main->famTextToLookFor, 0, 3510},
                  {main->famMove, 3570, 3045},
                  {main->famQuery, 6720, 1110},
                  {main->famGoTo, 7920, 2295}};
    for (const auto& f : frames) {
        // Left edge, width and height each come from one constant in twips, so they must match to
        // the pixel. The top is worked out from the client height, which was itself rounded, and
        // gets a pixel of slack.
        QCOMPARE(f.frame->x(), Twips::toPixelsX(f.left));
        QCOMPARE(f.frame->width(), Twips::toPixelsX(f.width));
        QCOMPARE(f.frame->height(), Twips::toPixelsY(1095));
        // The frames are 1095 twips high with 50 left below them: in a client area 9000 high their
        // top is at 7855 and their bottom at 8950.
        QVERIFY(nearY(f.frame->y(), clientH - 1095 - 50));
    }

    const QRect hidden = main->famHidden->geometry();
    QCOMPARE(hidden.topLeft(), QPoint(0, 0));
    QCOMPARE(hidden.width(), main->centralWidget()->width());
    // Ends 50 twips above the bottom frames: with a client height of 9000 it is 7805 high, and the
    // frames begin at 7855.
    QVERIFY(nearY(hidden.height(), clientH - 1095 - 100));
    QVERIFY(hidden.bottom() < main->famTextToLookFor->y());

    const QRect page = main->txtMain->geometry();
    QVERIFY(nearX(page.x(), 50));
    QVERIFY(nearY(page.y(), 150));
    QVERIFY(nearX(page.width(), clientW - 100));
    const QRect bar = main->cmdBar->geometry();
    const QRect note = main->txtNote->geometry();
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
        // The 225 is the 150 above the page and 75 left at the bottom. If famHidden is 7805 high,
        // the page is 6685 high and ends at 6835; 195 for the bar and 700 for the note then reach
        // 7730, which is 75 short of 7805.
        QVERIFY(nearY(page.height(), twipsH(main->famHidden) - 225 - 700 - 195));
    } else {
        // Without the pane the page takes over the room of the bar and the note: 7805 - 225 =
        // 7580, which ends at the same 7730 as the note box would.
        QVERIFY(nearY(page.height(), twipsH(main->famHidden) - 225));
        // Out of sight, and still there, bound to the section.
        QVERIFY(main->txtNote->isHidden());
        QVERIFY(main->cmdBar->isHidden());
    }
}

void LayoutTest::bottomRowFitsItsFrames() {
    auto main = start();
    QVERIFY(main);
    for (QGroupBox* frame :
         {main->famTextToLookFor, main->famMove, main->famQuery, main->famGoTo}) {
        // Below the caption and the border, inside the frame, and clear of each other.
        const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Only direct children are taken, since a widget's geometry is relative to its parent:
        // these share the frame's coordinates with contentsRect(), while deeper ones would not.
        for (QWidget* control : controls) {
            QVERIFY2(frame->contentsRect().contains(control->geometry()),
                     qPrintable(control->objectName()));
            // Each control is compared with the whole list, itself included, so the first half of
            // the condition lets a control overlap itself.
            for (QWidget* other : controls)
                QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                         qPrintable(control->objectName() + " and " + other->objectName()));
        }
    }
    const QLabel* caption = main->datMain->findChild<QLabel*>();
    QVERIFY(caption);
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <=
            caption->contentsRect().width());
}

void LayoutTest::negativeHeightKeepsThePrevious() {
    MainLayoutInput in;
    in.clientWidth = 900;
    in.clientHeight = 800; // less than the bottom row
    in.hiddenWidth = 5000;
    in.hiddenHeight = 4000;
    const MainLayout out = computeMainLayout(in);
    // The frame top is passed on even when negative, here -345. The page area would be 800 - 1095
    // - 100 = -395 high, so its height is left unset, which tells the caller to keep the one it
    // has; the width is still given.
    QCOMPARE(out.frameTop, 800.0 - 1095 - 50);
    QVERIFY(!out.famHidden.height);
    QCOMPARE(*out.famHidden.width, 900.0);

    // Width and height are judged separately, so now the width is unset too, and the height stays
    // unset as before.
    in.clientWidth = -10; // narrower than nothing
    const MainLayout narrow = computeMainLayout(in);
    QVERIFY(!narrow.famHidden.width);
    QVERIFY(!narrow.famHidden.height);
}

void LayoutTest::minimumSize() {
    auto main = start();
    QVERIFY(main);
    // Taken before the window shrinks, as the height that must survive it.
    const int hiddenHeight = main->famHidden->height();
    main->resize(10, 10);
    const QSize minimum = Twips::sizeToPixels(1000, 1000);
    QTRY_COMPARE(main->size(), minimum);
    QTRY_COMPARE(main->famHidden->width(), main->centralWidget()->width());
    // Too small for the page area: it keeps its height.
    QCOMPARE(main->famHidden->height(), hiddenHeight);
    // 1145 is the frames' 1095 plus the 50 below them. The client area is at most about 1000 twips
    // high here, so the frames' top lies above the window's upper edge, and the layout does not
    // clamp it.
    QVERIFY(nearY(main->famMove->y(), twipsH(main->centralWidget()) - 1145));

    // The minimum applies to each direction by itself: the height of 5 is raised, and the width of
    // 2000 is kept.
    main->resize(2000, 5);
    QTRY_COMPARE(main->size(), QSize(2000, minimum.height()));
}

void LayoutTest::minimizedChangesNothing() {
    auto main = start();
    QVERIFY(main);
    main->showMinimized();
    QTRY_VERIFY(main->isMinimized());
    const QRect page = main->txtMain->geometry();
    const QRect note = main->txtNote->geometry();
    // The preference is set directly, not through the menu, so that the Form_Resize() call below
    // is what could act on it. While minimized it must move nothing; after showNormal() the layout
    // catches up and hides the note.
    main->preferences().viewNote = false;
    main->Form_Resize();
    QCOMPARE(main->txtMain->geometry(), page);
    QCOMPARE(main->txtNote->geometry(), note);
    main->showNormal();
    QTRY_VERIFY(main->txtNote->isHidden());
}

void LayoutTest::sectionsPerPageShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("sections");
    // Qt numbers the function keys in sequence, so k = 4 gives Key_F4 and 4 sections. Ten sections
    // are on Shift+F11, not Shift+F10, hence the separate row.
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("Shift+F%d", k) << int(Qt::Key_F1 + k - 1) << k;
    QTest::newRow("Shift+F11") << int(Qt::Key_F11) << 10;
}

void LayoutTest::sectionsPerPageShortcuts() {
    QFETCH(int, key);
    QFETCH(int, sections);
    auto main = start();
    QVERIFY(main);
    // Moving to the second section first shows that a new page size keeps the reader's place. Of
    // the 12 sections 11 remain from there, enough to fill even a page of 10.
    main->datMain->nextButton()->click();
    QTest::keyClick(main.get(), Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(int(main->preferences().paragraphsPerPage), sections);
    // mnuPara is indexed by the number of sections, from 1, and exactly one entry may be checked.
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(main->mnuPara[k]->isChecked(), k == sections);
    QCOMPARE(sectionsShown(*main), sections);
    QVERIFY(main->txtMain->text().startsWith("Section 2 text."));
}

void LayoutTest::shiftF10DoesNothing() {
    auto main = start();
    QVERIFY(main);
    const QString page = main->txtMain->text();
    QTest::keyClick(main.get(), Qt::Key_F10, Qt::ShiftModifier);
    // Three is the number of sections in force after a fresh start, so the key must leave both the
    // preference and its check mark there.
    QCOMPARE(int(main->preferences().paragraphsPerPage), 3);
    QCOMPARE(main->txtMain->text(), page);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(main->mnuPara[k]->isChecked(), k == 3);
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
    main->datMain->nextButton()->click();
    const QString page = main->txtMain->text();
    main->mnuFont[index == 0 ? 1 : 0]->trigger(); // a check mark to move away from
    main->mnuFont[index]->trigger();
    QCOMPARE(int(main->preferences().fontSize), points);
    QCOMPARE(main->txtMain->font().pointSizeF(), double(points));
    QCOMPARE(main->txtNote->font().pointSizeF(), double(points));
    for (int k = 0; k < 5; ++k)
        QCOMPARE(main->mnuFont[k]->isChecked(), k == index);
    // A new font size must change neither the page's text nor the current record: 1010 is the ID
    // of the second section, reached by the click above.
    QCOMPARE(main->txtMain->text(), page);
    QCOMPARE(main->book().field("ID").toLongLong(), qint64(1010));
}

void LayoutTest::displaySettingsReachBothBoxes() {
    auto main = start();
    QVERIFY(main);
    main->datMain->lastButton()->click();
    main->preferences().fontName = "DejaVu Sans";
    main->preferences().fontSize = 16;
    main->preferences().fontBold = -1;
    main->preferences().fontItalic = -1;
    main->preferences().foreColor = 0x0000FF; // red, in the low byte
    main->preferences().backColor = 0x00FF00; // green
    main->preferences().paragraphsPerPage = 1;
    // The preferences above are plain assignments; this one call has to carry them to both boxes.
    ApplyDisplaySettings();
    for (TextBox* box : {main->txtMain, main->txtNote}) {
        QCOMPARE(box->font().family(), QString("DejaVu Sans"));
        QCOMPARE(box->font().pointSizeF(), 16.0);
        QVERIFY(box->font().bold());
        QVERIFY(box->font().italic());
        QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 255, 0));
    }
    // ... and the page is drawn again with the new number of sections.
    QCOMPARE(main->txtMain->text(), QString("Section 12 text.\r\n\r\n"));
}

void LayoutTest::tabWalksTheWindow_data() {
    QTest::addColumn<bool>("viewNote");
    QTest::newRow("note pane shown") << true;
    QTest::newRow("note pane hidden") << false;
}

// Mended faults: Tab in the page text inserted a tab into the page, and Shift+Tab reached the
// hidden note pane's controls out of sight.
void LayoutTest::tabWalksTheWindow() {
    QFETCH(bool, viewNote);
    auto main = start();
    QVERIFY(main);
    if (viewNote != main->preferences().viewNote)
        main->mnuView_Click(2);
    const QString page = main->txtMain->text();
    main->txtMain->setFocus();
    QTest::keyClick(main->txtMain, Qt::Key_Tab);
    QCOMPARE(main->txtMain->text(), page);
    // With the pane shown the order is page text, note, bar, find box; with it hidden, Tab goes
    // from the page text straight to the find box. The casts give both branches of the conditional
    // one pointer type.
    QCOMPARE(QApplication::focusWidget(), viewNote ? static_cast<QWidget*>(main->txtNote)
                                                   : static_cast<QWidget*>(main->txtFind));

    main->txtFind->setFocus();
    const QStringList chain = tabChain(20);
    QCOMPARE(chain.contains("txtNote"), viewNote);
    if (!viewNote)
        QVERIFY(!chain.contains("cmdBar"));
    QVERIFY(chain.contains("datMain"));
    QVERIFY(chain.contains("txtMain"));
    // The walk above may have left the focus elsewhere, so it is set again. Shift+Tab then checks
    // the same order backwards: the bar comes before the find box, or the page text when the pane
    // is hidden.
    main->txtFind->setFocus();
    QTest::keyClick(main->txtFind, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(),
             viewNote ? static_cast<QWidget*>(main->cmdBar) : static_cast<QWidget*>(main->txtMain));
}

// The data control's arrows from the keyboard: a tab stop after the find buttons.
void LayoutTest::dataControlTakesKeys() {
    auto main = start();
    QVERIFY(main);
    main->cmdFind[3]->setFocus();
    QTest::keyClick(main->cmdFind[3], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), main->datMain);
    const struct {
        Qt::Key key;
        int firstSection;
    } steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2},   {Qt::Key_Up, 1},
                 {Qt::Key_Up, 1},    {Qt::Key_End, 12}, {Qt::Key_Right, 12}, {Qt::Key_Home, 1}};
    // The steps build on each other, so their order matters: each expected section follows from
    // the one before. The second Up stays at section 1 and the Right after End stays at 12, and
    // neither may raise a message.
    for (const auto& step : steps) {
        QTest::keyClick(main->datMain, step.key);
        QVERIFY2(main->txtMain->text().startsWith(
                     QStringLiteral("Section %1 text.").arg(step.firstSection)),
                 qPrintable(main->txtMain->text()));
    }
    QVERIFY(scriptedUi->messages.isEmpty());
}

ORRINDEL_TEST_MAIN(LayoutTest)
#include "test_layout.moc"
