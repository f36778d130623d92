#include "app/CommandLine.h"
#include "app/FirstPaintReport.h"
#include "app/ProgramEnding.h"
#include "app/ProgramIcon.h"
#include "app/ProgramInfo.h"
#include "app/ProgramParts.h"
#include "app/ProgramTranslations.h"
#include "app/SingleInstance.h"
#include "app/StartProgram.h"
#include "book/DatabaseLocation.h"
#include "mainwindow/MainWindow.h"
#include "platform/EarlyLoading.h"
#include "platform/QtUi.h"

#include <QApplication>

#include <cstdio>

namespace {
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The arguments as QCoreApplication gives them, before there is one.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char* argv[]) {
    // The command line is read before the window system is opened, so that help, version and a
    // refused command line need no display. QApplication then takes its own options (-platform,
    // -style, ...), which the reading knows and leaves to it.
    CommandLine command = parseCommandLine(argumentsOf(argc, argv));
    if (command.action != CommandLine::Action::Run) {
        // Only a start that prints loads the translations of what it prints.
        QCoreApplication early(argc, argv);
        const ProgramTranslations helpTranslations;
        command = parseCommandLine(QCoreApplication::arguments());
        const bool refused = command.action == CommandLine::Action::Refuse;
        print(refused ? stderr : stdout, command.output);
        return refused ? 2 : 0;
    }
    EarlyLoading early;
    QApplication app(argc, argv);
    const ProgramTranslations translations;
    QApplication::setApplicationName("mirval");
    QApplication::setApplicationVersion(programVersion());
    // The menu entry of that name gives the windows their icon and group on the desktop.
    QApplication::setDesktopFileName(programId());
    QApplication::setWindowIcon(programIcon());
    // One running program per book: a second start on it brings the first window forward.
    const auto book = [&] {
        return command.bookPath.isEmpty() ? locateDatabase() : command.bookPath;
    };
    SingleInstance instance(book());
    if (instance.endsThisStart())
        return instance.endThisStart();
    // The splash is the first window with text.
    early.waitForFonts();
    QtUi ui;
    const std::unique_ptr<ProgramParts> program = StartProgram(ui, command.bookPath);
    if (!program) {
        early.finish();
        return 1;
    }
    MainWindow* mainWindow = &program->window();
    instance.raiseOnRequest(mainWindow, book());
    // Closing the main window, by any means, ends the program.
    QObject::connect(mainWindow, &MainWindow::closed, &app, [] { QCoreApplication::exit(0); });
    reportFirstPaintIfAsked(mainWindow);
    const ProgramEnding ending(*mainWindow, ui);
    return app.exec();
}
