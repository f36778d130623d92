// A new reader's first run of the installed program: no book anywhere and an empty home.
#include "DesktopSession.h"
#include "platform/Sqlite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace desktop;

class DesktopFirstRunTest : public DesktopTest {
    Q_OBJECT
private slots:
    void newReaderReadsTheSampleBookAndKeepsANote();
    void splashIsPaintedWhileTheBookOpens();
    void germanReaderGetsGermanWindows();

private:
    // Installs this build into `prefix`, as a package or `cmake --install` would.
    static bool install(const QString& prefix, QString* output);
};

namespace {
QByteArray fileDigest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}
} // namespace

bool DesktopFirstRunTest::install(const QString& prefix, QString* output) {
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(CMAKE_COMMAND),
                {"--install", QStringLiteral(ORRINDEL_BUILD_DIR), "--prefix", prefix});
    const bool done = cmake.waitForFinished(120000) && cmake.exitStatus() == QProcess::NormalExit &&
                      cmake.exitCode() == 0;
    *output = QString::fromLocal8Bit(cmake.readAll());
    return done;
}

void DesktopFirstRunTest::newReaderReadsTheSampleBookAndKeepsANote() {
    QTemporaryDir prefix;
    QString output;
    QVERIFY2(install(prefix.path(), &output), qPrintable(output));
    const QString sample = prefix.filePath("share/orrindel/sample/mirval.mdb");
    if (!QFileInfo::exists(sample))
        QSKIP("this build made no sample book (the bible program is missing)");

    const QByteArray shippedDigest = fileDigest(sample);
    ProgramRun run(x(), prefix.filePath("bin/orrindel"));
    run.writesNoBook();
    // No system folder holds a book or a sample either: what the program finds is its own.
    run.setEnvironment("XDG_DATA_DIRS", run.home() + "/no-system-data");
    QVERIFY(QDir(run.home()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY2(run.start(), qPrintable(run.error()));
    // The first page of the sample: its title page and the first sections of Romans.
    QCOMPARE(run.mainCaption(), QString("Orrindel  pp.1-2"));
    QVERIFY(QFileInfo(run.bookPath()).isWritable());
    // A second start meanwhile finds this program on the copy.
    std::unique_ptr<ProgramRun> second = run.anotherStart();
    QVERIFY2(second->startProcess(), qPrintable(second->error()));
    QVERIFY2(second->waitForExit(), qPrintable(second->output()));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(second->output().contains("already has the book"), qPrintable(second->output()));

    run.typeIntoNote("My first note");
    run.key("ctrl+x");
    QVERIFY(run.waitForExit());
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(run.note(10001).trimmed(), QString("My first note"));

    // The next start opens the reader's copy, note and all; the template stays as shipped.
    QVERIFY2(run.start(), qPrintable(run.error()));
    run.key("ctrl+x");
    QVERIFY(run.waitForExit());
    QCOMPARE(run.note(10001).trimmed(), QString("My first note"));
    QCOMPARE(fileDigest(sample), shippedDigest);
}

namespace {
// The share of the image's pixels that are not black.
double paintedShare(const QImage& image) {
    qint64 painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return image.isNull() ? 0 : double(painted) / (qint64(image.width()) * image.height());
}
} // namespace

// Mended fault: the splash stayed black while the book was being opened; it was shown, but
// painted only once the program came back to its event loop, after the book was open.
void DesktopFirstRunTest::splashIsPaintedWhileTheBookOpens() {
    if (QStandardPaths::findExecutable("import").isEmpty())
        QSKIP("ImageMagick's import is not installed");
    program().writeBook(simpleSections(4));
    // Another program holds the book alone for a while: opening it waits (its busy timeout).
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(program().bookPath().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto release = qScopeGuard([other] {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    QVERIFY2(program().startProcess(), qPrintable(program().error()));
    WindowId splash = 0;
    QVERIFY(waitFor([&] {
        const QList<ProgramRun::Window> windows = program().visibleWindows();
        splash = windows.size() == 1 ? windows.first().id : 0;
        return splash != 0;
    }));
    // Painted while the book is still held (sooner than the opening's wait for it ends), and the
    // program still inside its opening: no main window yet.
    QImage shown;
    QVERIFY2(waitFor(
                 [&] {
                     shown = program().grab(splash);
                     return paintedShare(shown) > 0.9;
                 },
                 SqliteBusyTimeoutMs * 3 / 4),
             qPrintable(QString::number(paintedShare(shown))));
    QCOMPARE(program().mainWindow(), WindowId(0));
    // The title's light red is on it.
    bool titleSeen = false;
    for (int y = 0; y < shown.height() && !titleSeen; ++y)
        for (int x = 0; x < shown.width() && !titleSeen; ++x)
            titleSeen = shown.pixelColor(x, y) == QColor(255, 128, 128);
    QVERIFY(titleSeen);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    QVERIFY(waitFor([&] { return program().mainWindow() != 0; }));
    // The book opened once it was free: its first page, and no message.
    QVERIFY(
        waitFor([&] { return program().mainCaption() == "Orrindel - Section: Romans  pp.1-4"; }));
    QCOMPARE(program().visibleWindows().size(), 1);
}

// The translation the build makes, found beside the program: menus, windows and Qt's own
// buttons in the reader's language.
void DesktopFirstRunTest::germanReaderGetsGermanWindows() {
    program().setEnvironment("LC_ALL", "de_DE.UTF-8");
    QVERIFY(startOn(simpleSections(4)));
    // E&xtras > &Optionen...
    QVERIFY(program().chooseMenuItem('x', "o"));
    QVERIFY(program().waitForWindow("Optionen"));
    program().key("Escape");
    QVERIFY(program().waitForNoWindow("Optionen"));
    // &Hilfe > &Über... (its only item), then Qt's About box from it, titled in Qt's translation.
    QVERIFY(program().chooseMenuItem('h', "Return"));
    QVERIFY(program().waitForWindow("Über..."));
    program().accessKey('q');
    QVERIFY(program().waitForWindow("Über Qt"));
}

QTEST_GUILESS_MAIN(DesktopFirstRunTest)
#include "test_desktop_firstrun.moc"
