// A new reader's first run of the installed program: no book anywhere and an empty home.
#include "DesktopSession.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace desktop;

class DesktopFirstRunTest : public DesktopTest {
    Q_OBJECT
private slots:
    void newReaderReadsTheSampleBookAndKeepsANote();

private:
    // Installs this build into `prefix`, as a package or `cmake --install` would.
    static bool install(const QString& prefix, QString* output);
};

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

    ProgramRun run(x(), prefix.filePath("bin/orrindel"));
    run.writesNoBook();
    // No system folder holds a book or a sample either: what the program finds is its own.
    run.setEnvironment("XDG_DATA_DIRS", run.home() + "/no-system-data");
    QVERIFY(QDir(run.home()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY2(run.start(), qPrintable(run.error()));
    // The first page of the sample: its title page and the first sections of Romans.
    QCOMPARE(run.mainCaption(), QString("Orrindel  pp.1-2"));
    QVERIFY(QFileInfo(run.bookPath()).isWritable());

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
    QVERIFY(QFileInfo(sample).isFile());
    QVERIFY(!(QFileInfo(sample).permissions() & QFile::WriteOwner));
}

QTEST_GUILESS_MAIN(DesktopFirstRunTest)
#include "test_desktop_firstrun.moc"
