// A huge paste into the note box, as a reader makes it: the clipboard set by another program,
// Ctrl+V in the box. 5 MB on one line and 50 MB in lines reach the book, and the program still
// ends at once on SIGTERM.
#include "DesktopSession.h"

#include <QFile>
#include <QTest>

#include <csignal>

using namespace desktop;

class DesktopPasteTest : public DesktopTest {
    Q_OBJECT
private slots:
    void hugeNoteOnOneLineReachesTheBook();
    void fiftyMegabytesInLinesReachTheBook();

private:
    // Puts `text` on the clipboard through xclip, clicks into the note box and presses Ctrl+V.
    void pasteIntoNote(const QByteArray& text);
    // SIGTERM ends the program as File > Exit does, within a generous deadline.
    void endsOnSigterm();
};

void DesktopPasteTest::pasteIntoNote(const QByteArray& text) {
    const QString file = program().home() + "/pasted.txt";
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    bool ok = false;
    x().tool("xclip", {"-selection", "clipboard", "-i", file}, &ok);
    QVERIFY(ok);
    program().click(program().noteBoxPoint());
    program().key("ctrl+End");
    program().key("ctrl+v");
}

void DesktopPasteTest::endsOnSigterm() {
    program().sendSignal(SIGTERM);
    QVERIFY2(program().waitForExit(10000), "SIGTERM was not answered");
    QVERIFY2(!program().crashed(), qPrintable(program().output()));
    QCOMPARE(program().exitCode(), 0);
}

// Mended fault: 99 % CPU for over 200 s, never saved, SIGTERM not answered.
void DesktopPasteTest::hugeNoteOnOneLineReachesTheBook() {
    if (!startOn(simpleSections(3)))
        return;
    const QByteArray pasted(5'000'000, 'x');
    pasteIntoNote(pasted);
    QVERIFY2(waitFor([&] { return program().note(1000).trimmed().size() == pasted.size(); }, 60000),
             "the note did not reach the book");
    endsOnSigterm();
    QCOMPARE(program().note(1000).trimmed().toLatin1(), pasted);
}

// Refused until the box took a long paste in slices.
void DesktopPasteTest::fiftyMegabytesInLinesReachTheBook() {
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString("written before");
    if (!startOn(rows))
        return;
    const QByteArray line(
        "eighty characters of words on a line, and a line break after them, 80 in all\n");
    const QByteArray pasted = line.repeated(650'000); // 50 MB
    QByteArray stored = "written before" + pasted;
    stored.replace("\n", "\r\n");
    pasteIntoNote(pasted);
    QVERIFY2(waitFor([&] { return program().note(1000).size() == stored.size(); }, 60000),
             "the note did not reach the book");
    endsOnSigterm();
    QCOMPARE(program().note(1000).toLatin1(), stored);
}

QTEST_GUILESS_MAIN(DesktopPasteTest)
#include "test_desktop_paste.moc"
