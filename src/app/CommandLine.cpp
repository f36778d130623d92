#include "app/CommandLine.h"

#include "app/ProgramInfo.h"
#include "platform/ProgramName.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Qt's own options, which QApplication reads (and the window system's plugin, on X11): known
// here so that they are neither refused nor taken for a book, and so that a one-dash word is
// read as one option, never as a run of short ones. Hidden from the help, which is ours.
void addQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "geometry",
                                     "qwindowicon",
                                     "icon",
                                     "qwindowtitle",
                                     "title",
                                     "session",
                                     "display",
                                     "name",
                                     "visual",
                                     "style",
                                     "stylesheet",
                                     "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "testability",
                                 "nograb",  "dograb",      "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are words after one dash (-stylesheet, -reverse); ours have two, or are a
    // single letter (-h, -v).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Orrindel, a study tool for reading one book."));
    // Not addHelpOption(): its --help-all, with Qt's own options, is only for process(), which
    // ends the program.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QCoreApplication::translate("CommandLine", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    addQtOptions(parser);
    parser.addPositionalArgument(
        QStringLiteral("book"),
        QCoreApplication::translate("CommandLine", "The book file to open. Without it the book is "
                                                   "looked for in the usual places."),
        QStringLiteral("[book]"));

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.output = ProgramName + QStringLiteral(" %1\n").arg(programVersion());
        return result;
    }
    const QStringList books = parser.positionalArguments();
    QString refusal;
    if (!parsed)
        refusal = parser.errorText();
    else if (books.size() > 1)
        refusal =
            QCoreApplication::translate("CommandLine", "Only one book can be opened at a time.");
    else if (books.size() == 1 && books.first().isEmpty())
        refusal = QCoreApplication::translate("CommandLine", "The name of the book is empty.");
    if (!refusal.isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.output =
            refusal + QCoreApplication::translate("CommandLine", "\nTry '%1 --help' for more.\n")
                          .arg(QFileInfo(arguments.value(0)).fileName());
        return result;
    }
    result.bookPath = books.value(0);
    return result;
}
