// Settings that the store cannot take at exit: the reader is told once, with the reason, and
// the program still ends.
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "app/StartProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString settingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval").fileName();
}

// Makes `path` refuse writes: by its mode, or, for root (whom modes do not stop), by a
// read-only bind mount in a mount namespace of this process alone. False where neither works.
bool makeUnwritable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (geteuid() != 0)
        return chmod(name.constData(), QFileInfo(path).isDir() ? 0555 : 0444) == 0;
    static const bool ownNamespace =
        unshare(CLONE_NEWNS) == 0 &&
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ownNamespace &&
           mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
               0;
}

void makeWritable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (geteuid() != 0)
        chmod(name.constData(), QFileInfo(path).isDir() ? 0755 : 0644);
    else
        umount(name.constData());
}
} // namespace

class SettingsUnwritableTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();
    void toldOnceAtExit_data();
    void toldOnceAtExit();

private:
    QString m_unwritable;
};

void SettingsUnwritableTest::cleanup() {
    if (!m_unwritable.isEmpty())
        makeWritable(m_unwritable);
    m_unwritable.clear();
    if (QFileInfo(settingsFile()).isDir())
        QDir(settingsFile()).removeRecursively();
}

void SettingsUnwritableTest::toldOnceAtExit_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // First: the store keeps the first error of the run, and this row asks for none.
    QTest::newRow("settings written") << "none" << QString();
    QTest::newRow("mirval.conf is a folder") << "folder"
                                             << "is a folder";
    QTest::newRow("mirval.conf cannot be written") << "read-only file"
                                                   << "cannot be written";
    QTest::newRow("its folder cannot be written") << "read-only folder"
                                                  << "cannot be written";
}

// The settings were lost without a word when the file could not be written.
void SettingsUnwritableTest::toldOnceAtExit() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    auto main = startProgramOn(simpleSections(3));
    QSignalSpy ended(main.get(), &MainWindow::closed);

    const QString file = settingsFile();
    if (fault == "folder") {
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
    } else if (fault == "read-only file") {
        m_unwritable = file;
    } else if (fault == "read-only folder") {
        m_unwritable = QFileInfo(file).absolutePath();
    }
    if (!m_unwritable.isEmpty() && !makeUnwritable(m_unwritable)) {
        m_unwritable.clear();
        QSKIP("this system lets the test make no file read-only");
    }

    main->close();
    QCOMPARE(ended.size(), 1);
    if (reason.isEmpty()) {
        QVERIFY2(scriptedUi->messages.isEmpty(), qPrintable(scriptedUi->messages.value(0).text));
        return;
    }
    QCOMPARE(scriptedUi->messages.size(), 1);
    const QString told = scriptedUi->messages[0].text;
    QVERIFY2(told.startsWith("Your settings could not be saved:"), qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(
                 fault == "read-only folder" ? QFileInfo(file).absolutePath() : file)),
             qPrintable(told));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Exclamation);
}

ORRINDEL_TEST_MAIN(SettingsUnwritableTest)
#include "test_settings_unwritable.moc"
