/*
 * Checks saving the current page as a text file, first through the functions that build the bytes,
 * then through the File menu command. The menu tests queue their answers in scriptedUi before they
 * trigger the action, as the command asks its questions while it runs; afterwards they compare the
 * recorded calls and messages and the bytes on disk. One temporary folder serves the whole run, so
 * a file outlives the row that made it, and tests must allow for leftovers. The last test leaves
 * the script aside and opens the real save dialog.
 */
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "output/ExportFile.h"
#include "output/TextFile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The marker keeps a file that cannot be opened apart from an empty one, so a comparison that
// fails shows which it was.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row too, so no row sees the answers, calls or messages of
    // the one before. The folder is not emptied.
    void init() {
        scriptedUi->clear();
        QVERIFY(dir.isValid());
    }
    void fileBytes_data();
    void fileBytes();
    void charactersOutsideTheWindowsSet_data();
    void charactersOutsideTheWindowsSet();
    void exportWritesCaptionPageAndNote_data();
    void exportWritesCaptionPageAndNote();
    void existingFileIsReplacedOnlyOnYes_data();
    void existingFileIsReplacedOnlyOnYes();
    void cancelWritesNothing();
    void writeFailureIsTold_data();
    void writeFailureIsTold();
    void saveDialogReadsNoFileContents();

private:
    QTemporaryDir dir;
};

void ExportTest::fileBytes_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QByteArray>("expected");
    // Caption, empty line, page text, then one CR LF more: the page passed in ends with two, which
    // makes three after "Second.".
    const QByteArray head = "Romans  p.3-4\r\n\r\nFirst.\r\n\r\nSecond.\r\n\r\n\r\n";
    QTest::newRow("no note") << QString() << head + "\r\n";
    QTest::newRow("single space") << QString(" ") << head + "\r\n";
    // A note needs at least two characters to be written: "x" gives the same bytes as no note,
    // while "ab" brings the heading. The closing CR LF is there either way.
    QTest::newRow("one character") << QString("x") << head + "\r\n";
    QTest::newRow("two characters") << QString("ab") << head + "Your Note:\r\nab\r\n";
    QTest::newRow("two lines") << QString("See p.12\r\nand p.40")
                               << head + "Your Note:\r\nSee p.12\r\nand p.40\r\n";
}

void ExportTest::fileBytes() {
    QFETCH(QString, note);
    QFETCH(QByteArray, expected);
    QCOMPARE(exportedPageBytes("Romans  p.3-4", "First.\r\n\r\nSecond.\r\n\r\n", note), expected);
}

void ExportTest::charactersOutsideTheWindowsSet_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("windows punctuation")
        << QString::fromUtf8("’–“”€…") << QByteArray("\x92\x96\x93\x94\x80\x85");
    QTest::newRow("latin-1") << QString::fromUtf8("Café ü ©") << QByteArray("Caf\xe9 \xfc \xa9");
    QTest::newRow("outside the set") << QString::fromUtf8("a中b") << QByteArray("a?b");
    // The emoji is two UTF-16 units in a QString but must give one question mark: "a😀b" has four
    // units and becomes three bytes.
    QTest::newRow("outside the basic plane is one character")
        << QString::fromUtf8("a😀b") << QByteArray("a?b");
    QTest::newRow("cyrillic and greek") << QString::fromUtf8("Жλ") << QByteArray("??");
}

void ExportTest::charactersOutsideTheWindowsSet() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(toWindows1252(text), expected);
}

void ExportTest::exportWritesCaptionPageAndNote_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("noteWritten");
    QTest::newRow("with a note") << QString("Read again") << true;
    QTest::newRow("without a note") << QString() << false;
    QTest::newRow("note of a single space") << QString(" ") << false;
}

void ExportTest::exportWritesCaptionPageAndNote() {
    QFETCH(QString, note);
    QFETCH(bool, noteWritten);
    QList<SectionRow> book = simpleSections(4);
    book[0].body = QString::fromUtf8("Café – “quoted” 中.");
    book[0].note = note;
    auto main = startProgramOn(book);
    QVERIFY(main);
    // The page holds more than its first section, so the comparison below covers text joined from
    // several.
    QVERIFY(txtMain(main)->text().contains("Section 2 text."));
    if (noteWritten)
        QCOMPARE(txtNote(main)->text(), note);

    const QString path = dir.filePath("page.txt");
    // The three rows share this path. A file left by the row before would bring up the overwrite
    // question, and no message is expected here.
    QFile::remove(path);
    scriptedUi->saveAsAnswers.enqueue(path);
    mnuFile(main, 2)->trigger();

    QCOMPARE(scriptedUi->saveAsCalls.size(), 1);
    QCOMPARE(scriptedUi->saveAsCalls[0].filter, QString("Text File (*.txt)|*.txt"));
    QCOMPARE(scriptedUi->saveAsCalls[0].initialFolder, QString("c:\\"));
    QCOMPARE(scriptedUi->saveAsCalls[0].title, QString("Save current page as text"));
    QVERIFY(scriptedUi->messages.isEmpty());

    const QByteArray bytes = readAll(path);
    // Built from what the window shows, so the file must agree with the screen. The encoding
    // itself has its own test above.
    QByteArray expected = toWindows1252(main->windowTitle()) + "\r\n\r\n" +
                          toWindows1252(txtMain(main)->text()) + "\r\n";
    // The note in this row is plain ASCII, so toLatin1 gives the same bytes as the Windows set
    // would.
    if (noteWritten)
        expected += "Your Note:\r\n" + note.toLatin1();
    expected += "\r\n";
    QCOMPARE(bytes, expected);
    // Fixed bytes, independent of toWindows1252: the accent, dash and quotes take one byte each,
    // and the Chinese character becomes a question mark.
    QVERIFY(bytes.contains("Caf\xe9 \x96 \x93quoted\x94 ?."));
    // Looks at the byte before each LF; i > 0 keeps a leading LF from reading index -1.
    for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1))
        QVERIFY2(i > 0 && bytes[i - 1] == '\r', "every line ends with CR LF");
}

void ExportTest::existingFileIsReplacedOnlyOnYes_data() {
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("No keeps the old file") << MsgAnswer::No;
    QTest::newRow("Yes replaces it") << MsgAnswer::Yes;
}

void ExportTest::existingFileIsReplacedOnlyOnYes() {
    QFETCH(MsgAnswer, answer);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    const QString path = dir.filePath("existing.txt");
    // Written afresh for each row, so the question comes up and the old bytes are known whichever
    // row ran before.
    writeFile(path, "old content\r\n");
    scriptedUi->saveAsAnswers.enqueue(path);
    scriptedUi->answers.enqueue(answer);
    mnuFile(main, 2)->trigger();

    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(scriptedUi->messages[0].text, QString("File Exists. Overwrite it?"));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Question);
    QCOMPARE(scriptedUi->messages[0].buttons, MsgButtons::YesNo);
    // After No the bytes must be untouched. After Yes the file must start with the new caption,
    // which rules out appending to the old text.
    if (answer == MsgAnswer::No)
        QCOMPARE(readAll(path), QByteArray("old content\r\n"));
    else
        QVERIFY(readAll(path).startsWith(toWindows1252(main->windowTitle()) +
                                         "\r\n\r\nSection 1 text."));
}

void ExportTest::cancelWritesNothing() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    // Compared with a listing taken beforehand, not with an empty one, as earlier tests leave
    // files here.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    // An answer of nullopt stands for a cancelled dialog.
    scriptedUi->saveAsAnswers.enqueue(std::nullopt);
    mnuFile(main, 2)->trigger();
    QCOMPARE(scriptedUi->saveAsCalls.size(), 1);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
}

// A failed write used to end without a word, leaving the reader to think the page was saved.
void ExportTest::writeFailureIsTold_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent is a file") << QString("plain-file/page.txt");
    QTest::newRow("a folder of that name") << QString("a-folder");
    QTest::newRow("missing folder") << QString("no-such-folder/page.txt");
}

void ExportTest::writeFailureIsTold() {
    QFETCH(QString, name);
    // Both obstacles are set up for each row, whichever one its path runs into; mkpath also
    // succeeds when the folder is already there.
    writeFile(dir.filePath("plain-file"), "not a folder");
    QVERIFY(QDir(dir.path()).mkpath("a-folder"));
    const QString path = dir.filePath(name);

    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    scriptedUi->saveAsAnswers.enqueue(path);
    mnuFile(main, 2)->trigger();

    // Exactly one message, also where the path names an existing folder: the failure is told
    // without an overwrite question before it.
    QCOMPARE(scriptedUi->messages.size(), 1);
    const ShownMessage& shown = scriptedUi->messages[0];
    // The path appears with the platform's own separators, and the size check below demands some
    // reason after this head.
    const QString head = "Could not save " + QDir::toNativeSeparators(path) + ":\r\n\r\n";
    QVERIFY2(shown.text.startsWith(head) && shown.text.size() > head.size(),
             qPrintable(shown.text));
    QCOMPARE(shown.icon, MsgIcon::Exclamation);
    // The failed save must leave what stood in its way as it was, with nothing new inside the
    // folder.
    QCOMPARE(readAll(dir.filePath("plain-file")), QByteArray("not a folder"));
    QVERIFY(QFileInfo(dir.filePath("a-folder")).isDir());
    QVERIFY(QDir(dir.filePath("a-folder")).isEmpty());
    QVERIFY(!writeTextFile(path, "x", *scriptedUi)); // the helper says so too
}

// Mended fault: the save dialog guessed each file's type from its first bytes, and such a read
// in /proc (kmsg) or from a named pipe blocks, and the whole program with it. A file whose
// bytes say PNG but whose name says nothing shows that no content is read.
void ExportTest::saveDialogReadsNoFileContents() {
    const QString folder = dir.filePath("browse");
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + "/picture", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
#endif

    // Filled in while the dialog is open and checked once saveAs has returned.
    QString pictureType;
    bool listed = false;
    // Set up before saveAs, which does not return until the dialog is closed.
    const ModalWatch dialog = whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (model) {
            // The model lists a folder in the background, so the entry may take a moment to
            // appear.
            QTRY_VERIFY(model->index(folder + "/picture").isValid());
            // Column 2 of QFileSystemModel is the type, as a readable description; that is why it
            // is compared with the comment of image/png below, not with its name.
            pictureType = model->index(folder + "/picture", 2).data().toString();
            listed = true;
        }
        // Ends the dialog without a choice, so saveAs gives back no path.
        dialog->reject();
    });
    // The real save dialog.
    const std::optional<QString> chosen = realUi().saveAs("All files (*)|*", folder, "Save");
    QVERIFY(!chosen);
    QVERIFY(listed); // beside the pipe, which the dialog does not show
    QVERIFY(!pictureType.isEmpty());
    QVERIFY2(pictureType != QMimeDatabase().mimeTypeForName("image/png").comment(),
             qPrintable(pictureType));
}

ORRINDEL_TEST_MAIN(ExportTest)
#include "test_export.moc"
