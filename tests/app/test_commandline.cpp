// The command line: what each form of it asks the program to do.
#include "app/CommandLine.h"
#include "app/ProgramInfo.h"

#include <QCoreApplication>
#include <QTest>

// Checks parseCommandLine without starting the program: each row of a table holds a list of
// arguments and the action, book path and output expected from them. The test function runs once
// per row and compares the returned CommandLine field by field, and a separate case reads the help
// text. Declaring the enum as a metatype lets its values travel through the table's QVariant-based
// columns.
Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void helpNamesTheOptionsAndTheBook();
};

void CommandLineTest::parse_data() {
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("bookPath");
    QTest::addColumn<QString>("output"); // a part of what is printed

    QTest::newRow("nothing") << QStringList() << Action::Run << QString() << QString();
    QTest::newRow("a book") << QStringList{"books/other.mdb"} << Action::Run << "books/other.mdb"
                            << QString();
    // The bare "--" ends the options, so the word after it is taken as the book in spite of its
    // leading dash.
    QTest::newRow("a book named like an option, after --")
        << QStringList{"--", "-odd.mdb"} << Action::Run << "-odd.mdb" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << QString() << "Usage:";
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QString() << "Usage:";
    // The expected path is empty although a book was given: a request for help drops the book.
    QTest::newRow("help wins over a book")
        << QStringList{"book.mdb", "--help"} << Action::ShowHelp << QString() << "Usage:";
    // The same "--colour" is refused when "--help" is not there, as a row below shows.
    QTest::newRow("help wins over an unknown option")
        << QStringList{"--colour", "--help"} << Action::ShowHelp << QString() << "Usage:";
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << QString()
                               << "Orrindel " + programVersion() + "\n";
    QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << QString()
                        << "Orrindel " + programVersion() + "\n";
    QTest::newRow("an unknown option")
        << QStringList{"--colour", "book.mdb"} << Action::Refuse << QString()
        << "Unknown option 'colour'.\nTry 'orrindel --help' for more.\n";
    // On refusal neither path is kept, so the caller cannot open the first book by mistake.
    QTest::newRow("two books") << QStringList{"a.mdb", "b.mdb"} << Action::Refuse << QString()
                               << "Only one book can be opened at a time.";
    // Qt's own options are QApplication's: one-dash words, never runs of short options
    // (-stylesheet holds an h, -reverse a v); their values are not books.
    QTest::newRow("-stylesheet FILE")
        << QStringList{"-stylesheet", "big.qss"} << Action::Run << QString() << QString();
    // The value is joined by "=", so the next word is not taken as the value and remains the book.
    QTest::newRow("-stylesheet=FILE and a book")
        << QStringList{"-stylesheet=big.qss", "book.mdb"} << Action::Run << "book.mdb" << QString();
    QTest::newRow("--stylesheet FILE")
        << QStringList{"--stylesheet", "big.qss"} << Action::Run << QString() << QString();
    // The style takes "fusion" as its value, which leaves "book.mdb" as the one book instead of
    // making two.
    QTest::newRow("-style NAME, a book")
        << QStringList{"-style", "fusion", "book.mdb"} << Action::Run << "book.mdb" << QString();
    QTest::newRow("-reverse") << QStringList{"-reverse"} << Action::Run << QString() << QString();
    QTest::newRow("-platformtheme NAME")
        << QStringList{"-platformtheme", "qt6ct"} << Action::Run << QString() << QString();
    QTest::newRow("-platform NAME, a book") << QStringList{"book.mdb", "-platform", "offscreen"}
                                            << Action::Run << "book.mdb" << QString();
    QTest::newRow("-geometry, -qwindowgeometry")
        << QStringList{"-geometry", "640x480", "-qwindowgeometry", "640x480+0+0", "book.mdb"}
        << Action::Run << "book.mdb" << QString();
    QTest::newRow("-name NAME -nograb -display HOST")
        << QStringList{"-name", "reader", "-nograb", "-display", ":1"} << Action::Run << QString()
        << QString();
    QTest::newRow("-qwindowtitle, -qwindowicon, -session")
        << QStringList{"-qwindowtitle", "T", "-qwindowicon", "i.png", "-session", "s1"}
        << Action::Run << QString() << QString();
    // The value is looked for in the next word, and here there is none.
    QTest::newRow("Qt's option without its value")
        << QStringList{"-style"} << Action::Refuse << QString() << "Missing value after '-style'.";
    QTest::newRow("an unknown one-dash word")
        << QStringList{"-bogus"} << Action::Refuse << QString() << "Unknown option 'bogus'.";
    // An empty argument differs from no argument: the first is refused, while the "nothing" row
    // runs.
    QTest::newRow("an empty name")
        << QStringList{""} << Action::Refuse << QString() << "The name of the book is empty.";
}

void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, bookPath);
    QFETCH(QString, output);
    // The rows leave out the program's name, so it is put in front here, where argv[0] would be.
    const CommandLine command = parseCommandLine(QStringList{"/usr/bin/orrindel"} + arguments);
    QCOMPARE(command.action, action);
    QCOMPARE(command.bookPath, bookPath);
    QVERIFY2(command.output.contains(output), qPrintable(command.output));
    // Every string contains the empty one, so the check above passes for any output when a row
    // expects none. This one makes such a row fail if something is printed, as for "a book", which
    // must run silently.
    QCOMPARE(command.output.isEmpty(), output.isEmpty());
}

void CommandLineTest::helpNamesTheOptionsAndTheBook() {
    const QString help = parseCommandLine({"orrindel", "--help"}).output;
    for (const char* part : {"[book]", "--help", "--version", "The book file to open"})
        QVERIFY2(help.contains(QLatin1String(part)), qPrintable(help));
    // Qt's options are Qt's to describe.
    QVERIFY2(!help.contains("stylesheet"), qPrintable(help));
}

// Parsing needs only QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
