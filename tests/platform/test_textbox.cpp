#include "TestEnv.h"

#include "platform/TextBox.h"

#include <QTest>

// The text box speaks CR LF text; the widget underneath only knows LF.
class TextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void selectionCountsCrLf_data();
    void selectionCountsCrLf();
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
