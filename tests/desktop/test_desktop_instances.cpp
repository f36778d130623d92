// One running program per book. A second start on the book brings the first program's window
// to the front and ends: two programs on one book overwrote each other's notes, and the one
// that ended last wrote its settings over the other's bookmarks. A start on another book runs
// beside the first.
#include "DesktopSession.h"

#include <QDir>
#include <QTest>

using namespace desktop;

class DesktopInstancesTest : public DesktopTest {
    Q_OBJECT
private slots:
    void secondStartOnTheSameBookRaisesTheFirst_data();
    void secondStartOnTheSameBookRaisesTheFirst();
    void startOnAnotherBookRunsBeside();
    void firstRunOnACopyOfTheSampleIsFound();

private:
    // Starts the program on another book of the same user, and waits for its window.
    std::unique_ptr<ProgramRun> startOnAnotherBook();
};

std::unique_ptr<ProgramRun> DesktopInstancesTest::startOnAnotherBook() {
    const QString book = writeBook(program().home() + "/other/mirval.mdb", simpleSections(4));
    std::unique_ptr<ProgramRun> other = program().anotherStart();
    other->setArguments({book});
    if (!other->start()) {
        QTest::qFail(qPrintable(other->error()), __FILE__, __LINE__);
        return nullptr;
    }
    return other;
}

void DesktopInstancesTest::secondStartOnTheSameBookRaisesTheFirst_data() {
    QTest::addColumn<bool>("minimized"); // else behind the window of a program on another book
    QTest::addColumn<bool>("namesTheBook");
    QTest::newRow("found in the usual places, the first minimized") << true << false;
    QTest::newRow("named by another path, the first behind another window") << false << true;
}

void DesktopInstancesTest::secondStartOnTheSameBookRaisesTheFirst() {
    QFETCH(bool, minimized);
    QFETCH(bool, namesTheBook);
    if (!startOn(simpleSections(3)))
        return;
    const WindowId first = program().mainWindow();
    std::unique_ptr<ProgramRun> other;
    if (minimized) {
        x().tool("xdotool", {"windowminimize", QString::number(first)});
    } else {
        other = startOnAnotherBook();
        QVERIFY(other);
    }
    QVERIFY(waitFor([&] { return program().activeWindow() != first; }));

    std::unique_ptr<ProgramRun> second = program().anotherStart();
    if (namesTheBook)
        second->setArguments({".local/share/mirval/../mirval/mirval.mdb"}); // from its home
    QVERIFY2(second->startProcess(), qPrintable(second->error()));
    QVERIFY2(second->waitForExit(), qPrintable(second->output()));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(second->output().contains(
                 QStringLiteral("Orrindel already has the book %1 open: its window has been "
                                "brought to the front.")
                     .arg(QFileInfo(program().bookPath()).canonicalFilePath())),
             qPrintable(second->output()));
    QVERIFY2(waitFor([&] { return program().activeWindow() == first; }),
             qPrintable(program().describeWindows()));
    QVERIFY(program().isRunning());
    if (other)
        QVERIFY(other->isRunning());
}

void DesktopInstancesTest::startOnAnotherBookRunsBeside() {
    if (!startOn(simpleSections(3)))
        return;
    const WindowId first = program().mainWindow();
    std::unique_ptr<ProgramRun> other = startOnAnotherBook();
    QVERIFY(other);
    QVERIFY(other->mainWindow() != first);
    QVERIFY(staysFalse([&] { return !other->isRunning() || !program().isRunning(); }));
    // Each still answers a later start on its own book.
    std::unique_ptr<ProgramRun> again = other->anotherStart();
    again->setArguments({program().home() + "/other/mirval.mdb"});
    QVERIFY2(again->startProcess(), qPrintable(again->error()));
    QVERIFY2(again->waitForExit(), qPrintable(again->output()));
    QCOMPARE(again->exitCode(), 0);
    QVERIFY(waitFor([&] { return program().activeWindow() == other->mainWindow(); }));
}

// A reader's first run finds no book and starts on a copy of the sample book that it makes
// itself: a later start finds that program too.
void DesktopInstancesTest::firstRunOnACopyOfTheSampleIsFound() {
    program().writesNoBook();
    program().setEnvironment("XDG_DATA_DIRS", program().home() + "/no-system-data");
    QVERIFY2(program().start(), qPrintable(program().error()));
    if (!QFileInfo::exists(program().bookPath()))
        QSKIP("this build made no sample book (the bible program is missing)");
    const WindowId first = program().mainWindow();
    x().tool("xdotool", {"windowminimize", QString::number(first)});
    QVERIFY(waitFor([&] { return program().activeWindow() != first; }));
    std::unique_ptr<ProgramRun> second = program().anotherStart();
    QVERIFY2(second->startProcess(), qPrintable(second->error()));
    QVERIFY2(second->waitForExit(), qPrintable(second->output()));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(waitFor([&] { return program().activeWindow() == first; }));
}

QTEST_GUILESS_MAIN(DesktopInstancesTest)
#include "test_desktop_instances.moc"
