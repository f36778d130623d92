#include "TestEnv.h"

#include "platform/TextBox.h"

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

ORRINDEL_TEST_MAIN(TextBoxTest)
#include "test_textbox.moc"
