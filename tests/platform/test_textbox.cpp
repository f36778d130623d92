#include "TestEnv.h"

#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

// The text box speaks CR LF text; the widget underneath only knows LF.
class TextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void selectionCountsCrLf_data();
    void selectionCountsCrLf();
    void selectionAfterOddLineBreaksMarksTheSameText_data();
    void selectionAfterOddLineBreaksMarksTheSameText();
    void typedTextComesBackWithCrLfAndUnchangedCharacters();
    void insertionPastTheLimitIsRefused_data();
    void insertionPastTheLimitIsRefused();
    void longUnbrokenRunWrapsAnywhere_data();
    void longUnbrokenRunWrapsAnywhere();
    void longPasteGoesInSlices_data();
    void longPasteGoesInSlices();
};

void TextBoxTest::selectionCountsCrLf_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    QTest::newRow("first line") << 0 << 3 << "One";
    QTest::newRow("across a line end") << 2 << 4 << "e\r\nT";
    QTest::newRow("after an empty line") << 12 << 5 << "Three";
    QTest::newRow("past the end") << 14 << 50 << "ree";
}

void TextBoxTest::selectionCountsCrLf() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);
    TextBox box;
    box.setText("One\r\nTwo\r\n\r\nThree");
    box.select(start, length);
    QCOMPARE(box.selStart(), start);
    QCOMPARE(box.selText(), selected);
    QCOMPARE(box.selLength(), int(selected.size()));
}

void TextBoxTest::selectionAfterOddLineBreaksMarksTheSameText_data() {
    QTest::addColumn<QString>("text");
    // Mended fault: a lone CR before a CR LF ("\r\r\n", or a section ending in CR on a page)
    // made one line break in the widget but two in the text, so every later selection marked
    // the character after the one meant.
    QTest::newRow("cr before cr lf") << "alpha\r\r\nbeta gamma";
    QTest::newRow("section ending in cr") << "alpha\r\r\n\r\nbeta gamma\r\n\r\n";
    QTest::newRow("lone cr") << "alpha\rbeta gamma";
    QTest::newRow("lone lf") << "alpha\nbeta gamma";
}

void TextBoxTest::selectionAfterOddLineBreaksMarksTheSameText() {
    QFETCH(QString, text);
    TextBox box;
    box.setText(text);
    QCOMPARE(box.text(), text);
    const int start = int(text.indexOf("gamma"));
    box.select(start, 5);
    QCOMPARE(box.selText(), QString("gamma"));
    QCOMPARE(box.textCursor().selectedText(), QString("gamma")); // what the reader sees
    QCOMPARE(box.selStart(), start);
}

void TextBoxTest::typedTextComesBackWithCrLfAndUnchangedCharacters() {
    TextBox box;
    const QString stored = QString::fromUtf8("a\u00A0b \u20AC\r\nline two");
    box.setText(stored);
    QCOMPARE(box.text(), stored);
    box.select(int(stored.size()), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "x&<");
    // The no-break space, the euro sign and the old line end stay as they were.
    QCOMPARE(box.text(), stored + "\r\nx&<");
}

void TextBoxTest::insertionPastTheLimitIsRefused_data() {
    QTest::addColumn<QString>("how"); // "paste" or "type"
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("selectedLength"); // of the end of "Note one"
    QTest::addColumn<int>("refusedLength");  // 0: taken
    // "Note one" is 8 of the 10 characters the box takes.
    QTest::newRow("paste up to the limit") << "paste"
                                           << "ab" << 0 << 0;
    QTest::newRow("paste one past it") << "paste"
                                       << "abc" << 0 << 11;
    QTest::newRow("paste of a line break, as CR LF") << "paste"
                                                     << "a\nb" << 0 << 12;
    QTest::newRow("paste over a selection") << "paste"
                                            << "abcde" << 3 << 0;
    QTest::newRow("typing up to the limit") << "type"
                                            << "xy" << 0 << 0;
    QTest::newRow("typing past it") << "type"
                                    << "xyz" << 0 << 11;
    QTest::newRow("Return past it") << "type"
                                    << "x\r" << 0 << 11;
}

// A paste that would make the text too long is refused whole, never cut.
void TextBoxTest::insertionPastTheLimitIsRefused() {
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(int, selectedLength);
    QFETCH(int, refusedLength);
    TextBox box;
    box.setMaxLength(10);
    const QString before = QStringLiteral("Note one");
    box.setText(before);
    box.select(int(before.size()) - selectedLength, selectedLength);
    QSignalSpy refused(&box, &TextBox::insertionRefused);
    if (how == "paste") {
        QGuiApplication::clipboard()->setText(inserted);
        box.paste();
    } else {
        for (const QChar c : inserted)
            QTest::sendKeyEvent(QTest::Click, &box, c == '\r' ? Qt::Key_Return : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }
    QString taken = inserted;
    taken.replace("\n", "\r\n");
    const QString after = before.left(before.size() - selectedLength) + taken;
    if (refusedLength == 0) {
        QCOMPARE(box.text(), after);
        QVERIFY(refused.isEmpty());
    } else {
        QVERIFY(box.text().size() <= 10);
        QVERIFY(after.startsWith(box.text()));
        QTRY_COMPARE(refused.size(), 1); // queued
        QCOMPARE(refused.first().first().value<qsizetype>(), qsizetype(refusedLength));
    }
}

void TextBoxTest::longUnbrokenRunWrapsAnywhere_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    const qsizetype longest = TextBox::LongestUnbrokenRun;
    QTest::newRow("words") << QString("many words ").repeated(5000) << false;
    QTest::newRow("a run short enough") << QString(longest - 10, 'x') + " and more" << false;
    QTest::newRow("a run too long") << "a note " + QString(longest + 1, 'x') << true;
    QTest::newRow("long runs between line breaks")
        << (QString(longest - 10, 'x') + "\r\n").repeated(3) << false;
}

// Mended fault: a paste of 5 MB with no place to break a line laid the box out for minutes.
void TextBoxTest::longUnbrokenRunWrapsAnywhere() {
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    TextBox box;
    box.resize(300, 100);
    box.setText(text);
    QCOMPARE(box.wrapsAnywhere(), anywhere);
    QCOMPARE(box.wordWrapMode(),
             anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Pasted: the box wraps anywhere before it lays the text out, also after the run is
    // deleted (an undo brings it back), until it is given another text.
    box.setText(QString());
    QGuiApplication::clipboard()->setText(text);
    box.paste();
    QCOMPARE(box.wrapsAnywhere(), anywhere);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    box.undo();
    QCOMPARE(box.text(), text);
    QCOMPARE(box.wrapsAnywhere(), anywhere);
    box.setText("a short note");
    QVERIFY(!box.wrapsAnywhere());
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextBoxTest::longPasteGoesInSlices_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("anywhere");
    const qsizetype slice = TextBox::PasteSliceLength;
    const QString words = QString("some words ").repeated(int(slice / 11));
    QTest::newRow("lines, a CR LF across a slice's end")
        << words.left(slice - 1) + "\r\n" + QString("a line\n").repeated(int(slice / 7)) << false;
    QTest::newRow("one line, a long run across slices") << QString(2 * slice + 5, 'y') << true;
    QTest::newRow("a surrogate pair across a slice's end")
        << words.left(slice - 1) + QString::fromUtf8("\xf0\x9f\x93\x96") + " end" << false;
}

// The text is whole at once; the box shows it once the last slice is in, and takes no key
// meanwhile; one undo takes the paste away.
void TextBoxTest::longPasteGoesInSlices() {
    QFETCH(QString, pasted);
    QFETCH(bool, anywhere);
    TextBox box;
    box.resize(300, 100);
    box.setText("before\r\nafter");
    box.select(6, 2); // the line break is replaced
    QSignalSpy edited(&box, &TextBox::edited);
    QGuiApplication::clipboard()->setText(pasted);
    box.paste();
    QString taken = pasted;
    taken.replace("\r\n", "\n").replace("\n", "\r\n");
    const QString expected = "before" + taken + "after";
    QCOMPARE(box.text(), expected);
    QCOMPARE(edited.size(), 1);
    QVERIFY(box.isPasting());
    QTest::keyClick(&box, Qt::Key_A);
    QTRY_VERIFY(!box.isPasting());
    QCOMPARE(edited.size(), 1);
    QString shown = box.document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, '\n').replace("\n", "\r\n");
    QCOMPARE(shown, expected);
    QCOMPARE(box.wrapsAnywhere(), anywhere);
    QCOMPARE(box.selStart(), int(expected.size() - 5)); // the caret after the paste
    box.undo();
    QCOMPARE(box.text(), QString("before\r\nafter"));
}

ORRINDEL_TEST_MAIN(TextBoxTest)
#include "test_textbox.moc"
