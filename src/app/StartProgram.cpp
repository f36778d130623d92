#include "app/StartProgram.h"

#include "about/SplashWindow.h"
#include "app/ProgramParts.h"
#include "book/DatabaseLocation.h"
#include "mainwindow/MainWindow.h"
#include "platform/ScreenReaderInterfaces.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

std::unique_ptr<ProgramParts> StartProgram(Ui& ui, const QString& givenBook) {
    installScreenReaderInterfaces();
    Preferences preferences;
    SettingsStore::load(preferences);
    Bookmarks bookmarks;
    SettingsStore::load(bookmarks);
    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    // The main window's controls are built while the window system maps the splash; the book
    // is opened once the splash is on the screen.
    auto parts = std::make_unique<ProgramParts>(ui, std::move(preferences), std::move(bookmarks));
    splash->waitUntilPainted();

    // A reader with no book at all starts on the sample book the installation ships.
    if (givenBook.isEmpty() && locateDatabase().isEmpty())
        copySampleBook(sampleBookTemplate());

    MainWindow& main = parts->window();
    main.setSplashWindow(splash.get());
    const bool loaded = main.loadBook(givenBook);
    splash.reset();
    if (!loaded)
        return nullptr;
    main.show();
    main.openBook();
    // Notes that an earlier run could not save into this book are offered back.
    parts->session().offerUnsavedNotes();
    return parts;
}
