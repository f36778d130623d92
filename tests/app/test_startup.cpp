// Start-up on a book and the end of the run: the first page, the preferences as they apply
// at start, the window's place, and the two ways of closing.
#include "OpenWindow.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "app/StartProgram.h"
#include "platform/Twips.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

class StartupTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();
    void firstPage_data();
    void firstPage();
    void flagsStartFalse();
    void sectionListComesFromTheBook();
    void sectionListThatCannotBeRead();
    void givenBookIsOpened();
    void givenBookThatCannotBeOpened_data();
    void givenBookThatCannotBeOpened();
    void closing_data();
    void closing();
};

void StartupTest::cleanup() {}

void StartupTest::firstPage_data() {
    QTest::addColumn<QString>("storedNoteHeight"); // empty: an empty settings store
    QTest::newRow("empty settings store") << QString();
    QTest::newRow("a stored note height is not used") << "1500";
}

void StartupTest::firstPage() {
    QFETCH(QString, storedNoteHeight);
    if (!storedNoteHeight.isEmpty()) {
        SettingsStore::write("NoteHeight", storedNoteHeight);
        SettingsStore::sync();
    }
    // The first section belongs to no writing, so choosing the first title in the combo
    // would move the book if start-up let the choice through.
    QList<SectionRow> book = {{1, "First.", 1, QVariant()},
                              {2, "Second.", 1, "1 Corinthians"},
                              {3, "Third.", 2, "1 Corinthians"},
                              {4, "Fourth.", 3, "Romans"}};
    auto main = startProgramOn(book);
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(scriptedUi->messages.isEmpty());

    QCOMPARE(main->book().field("ID").toLongLong(), qint64(1));
    QCOMPARE(txtMain(main)->text(), QString("First.\r\n\r\nSecond.\r\n\r\nThird.\r\n\r\n"));
    QCOMPARE(main->windowTitle(), QString("Orrindel  pp.1-3"));

    QCOMPARE(main.parts().preferences().values().paragraphsPerPage, 3);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(mnuPara(main, k)->isChecked(), k == 3);
    for (int k = 0; k < 5; ++k)
        QVERIFY(!mnuFont(main, k)->isChecked());
    QVERIFY(mnuView(main, 2)->isChecked());
    QCOMPARE(main.parts().preferences().values().noteHeight, 700);
    QTRY_VERIFY(qAbs(txtNote(main)->height() - Twips::toPixelsY(700)) <= 1);

    for (TextBox* box : {txtMain(main), txtNote(main)}) {
        QCOMPARE(box->font().family(), QString("Times New Roman"));
        QCOMPARE(box->font().pointSizeF(), 12.0);
        QVERIFY(!box->font().bold());
        QVERIFY(!box->font().italic());
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::blue));
    }

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(main->frameGeometry().topLeft(), screen.topLeft());
    QCOMPARE(main->width(), int(screen.width() * 0.98));
    QCOMPARE(main->height(), int(screen.height() * 0.95));

    QCOMPARE(cmbGoto(main)->count(), 2);
    QCOMPARE(cmbGoto(main)->currentIndex(), 0);
    QCOMPARE(cmbGoto(main)->currentText(), QString("1 Corinthians"));

    QCOMPARE(hsbMain(main)->minimum(), 1);
    QCOMPARE(hsbMain(main)->maximum(), 269);
    QCOMPARE(hsbMain(main)->singleStep(), 1);
    QCOMPARE(hsbMain(main)->pageStep(), 3);
    QVERIFY(cmdLocate(main)->isHidden());

    // The find box has the first tab position, so it holds the focus.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QCOMPARE(QApplication::focusWidget(), txtFind(main));
}

void StartupTest::flagsStartFalse() {
    // A program started again in the same process starts afresh.
    auto earlier = startProgramOn(simpleSections(3));
    QVERIFY(earlier);
    ReadingSession& old = earlier.parts().session();
    old.setQueryActive(true);
    earlier.reset();
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    const ReadingSession& session = main.parts().session();
    QVERIFY(!session.pageSearching() && !session.queryActive());
    QVERIFY(session.pageFound()); // the first page was reached
    QCOMPARE(main->windowTitle(), QString("Orrindel - Section: Romans  pp.1-3"));
}

// The section list is the book's own: each writing's title once, in the order the writings
// begin along the reading order (not the order of the IDs); a section that belongs to no
// writing (a Null, empty or blank title) adds nothing.
void StartupTest::sectionListComesFromTheBook() {
    const QList<SectionRow> book = {
        {90, "Title page.", 1, QVariant()}, {80, "Morning one.", 1, "Songs of the Morning"},
        {70, "Between.", 2, QString()},     {60, "Letter one.", 2, "A Letter Home"},
        {50, "Blanks.", 3, "   "},          {40, "Morning again.", 3, "Songs of the Morning"},
        {30, "The end.", 4, "Last Words"}};
    writeBook(firstCandidateBookPath(), book);
    StartedProgram main = StartProgram(*scriptedUi);
    QVERIFY(main);
    // Read in the background once the first page is shown; until then the list says so.
    QCOMPARE(cmbGoto(main)->count(), 0);
    QCOMPARE(cmbGoto(main)->placeholderText(), QString("(still being filled)"));
    QTRY_COMPARE(cmbGoto(main)->count(), 3);
    QStringList items;
    for (int i = 0; i < cmbGoto(main)->count(); ++i)
        items << cmbGoto(main)->itemText(i);
    QCOMPARE(items, QStringList({"Songs of the Morning", "A Letter Home", "Last Words"}));

    cmbGoto(main)->setCurrentIndex(1);
    emit cmbGoto(main)->activated(1);
    QCOMPARE(main->book().field("ID").toLongLong(), qint64(60));
    QVERIFY(scriptedUi->messages.isEmpty());
}

// The section list is read after the first page has been drawn, in one pass over the whole
// book: a book that fails only there stays open on its first page and says why, and its list
// stays empty.
void StartupTest::sectionListThatCannotBeRead() {
    QList<SectionRow> book = simpleSections(40);
    // A section long enough to go on in overflow pages, whose chain is then broken.
    const QByteArray marker(20000, 'Q');
    book[20].body = QString::fromLatin1(marker);
    const QString path = writeBook(firstCandidateBookPath(), book);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
        QVERIFY(pageSize >= 512);
        // The first overflow page: the number of the next one, then the section's text.
        qsizetype overflow = -1;
        for (qsizetype page = 0; page + pageSize <= bytes.size(); page += pageSize)
            if (bytes.mid(page + 4, 64) == marker.left(64)) {
                overflow = page;
                break;
            }
        QVERIFY(overflow > 0);
        file.seek(overflow);
        file.write(QByteArray("\x7f\xff\xff\xff", 4)); // a page far past the file's end
    }
    StartedProgram main = StartProgram(*scriptedUi);
    QVERIFY(main);
    QTRY_COMPARE(scriptedUi->messages.size(), 1);
    QVERIFY2(scriptedUi->messages[0].text.contains("malformed"),
             qPrintable(scriptedUi->messages[0].text));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Critical);
    QVERIFY(main->isVisible());
    QCOMPARE(cmbGoto(main)->count(), 0);
    QVERIFY(txtMain(main)->text().startsWith("Section 1 text."));
}

// A book named on the command line wins over the one the usual places hold.
void StartupTest::givenBookIsOpened() {
    writeBook(firstCandidateBookPath(), simpleSections(3));
    const QString given = QDir::current().absoluteFilePath("shelf/other book.mdb");
    writeBook(given, {{7, "Another book.", 1, "Elsewhere"}});
    StartedProgram main = StartProgram(*scriptedUi, given);
    QVERIFY(main);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(txtMain(main)->text(), QString("Another book.\r\n\r\n"));
    // The list follows the first page.
    QTRY_COMPARE(cmbGoto(main)->itemText(0), QString("Elsewhere"));
}

void StartupTest::givenBookThatCannotBeOpened_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: no file; "/": a folder
    QTest::addColumn<QString>("message");    // %1 is the path
    QTest::newRow("missing") << "absent.mdb" << QByteArray() << "Unable to find: %1";
    QTest::newRow("not a book") << "notes.txt" << QByteArray("just text\n")
                                << "The file %1 is not an Orrindel book: file is not a database.";
    QTest::newRow("a folder") << "folder.mdb" << QByteArray("/")
                              << "The file %1 is not an Orrindel book: it is a folder.";
}

// The book in the usual places is not opened instead: the reader asked for another one.
void StartupTest::givenBookThatCannotBeOpened() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    writeBook(firstCandidateBookPath(), simpleSections(3));
    const QString given = QDir::current().absoluteFilePath(name);
    if (content == "/") {
        QVERIFY(QDir().mkpath(given));
    } else if (!content.isEmpty()) {
        QFile file(given);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    StartedProgram main = StartProgram(*scriptedUi, given);
    QVERIFY(!main);
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(scriptedUi->messages[0].text, message.arg(QDir::toNativeSeparators(given)));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Critical);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void StartupTest::closing_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("queryOpen");
    QTest::newRow("File > Exit") << true << false;
    QTest::newRow("the close box") << false << false;
    QTest::newRow("File > Exit with the query dialog open") << true << true;
}

void StartupTest::closing() {
    QFETCH(bool, byMenu);
    QFETCH(bool, queryOpen);
    auto main = startProgramOn(simpleSections(5));
    QVERIFY(main);
    QSignalSpy ended(main.get(), &MainWindow::closed);
    mnuPara(main, 5)->trigger();
    QVERIFY(SettingsStore::read("ParagraphsPerPage").isEmpty());
    if (queryOpen) {
        cmdQuery(main, 0)->click();
        QDialog* query = child<QDialog>(main.get(), "frmQuery");
        QVERIFY(query);
        child<QLineEdit>(query, "txtQuery", 0)->setText("grace");
    }
    if (byMenu)
        mnuFile(main, 4)->trigger();
    else
        main->windowHandle()->close();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!main->isVisible());
    QCOMPARE(SettingsStore::read("ParagraphsPerPage"), QString("5"));
    QCOMPARE(SettingsStore::read("NoteHeight"), QString("700"));
    // The program ended without the dialog's own unload, which keeps the terms it holds.
    QVERIFY(main.parts().session().queryTerms().value(0).isEmpty());
    QVERIFY(scriptedUi->messages.isEmpty());
}

ORRINDEL_TEST_MAIN(StartupTest)
#include "test_startup.moc"
