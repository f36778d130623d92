#include "app/StartProgram.h"

#include "about/SplashWindow.h"
#include "book/DatabaseLocation.h"
#include "mainwindow/MainWindow.h"
#include "platform/ScreenReaderInterfaces.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

std::unique_ptr<MainWindow> StartProgram(Ui& ui, const QString& givenBook) {
    installScreenReaderInterfaces();
    Preferences preferences;
    SettingsStore::load(preferences);
    Bookmarks bookmarks;
    SettingsStore::load(bookmarks);
    auto splash = std::make_unique<SplashWindow>();
    splash->showPainted();

    // A reader with no book at all starts on the sample book the installation ships.
    if (givenBook.isEmpty() && locateDatabase().isEmpty())
        copySampleBook(sampleBookTemplate());

    auto main = std::make_unique<MainWindow>(ui, std::move(preferences), std::move(bookmarks));
    main->setSplashWindow(splash.get());
    const bool loaded = main->loadBook(givenBook);
    splash.reset();
    if (!loaded)
        return nullptr;
    main->show();
    main->openBook();
    // Notes that an earlier run could not save into this book are offered back.
    main->session().offerUnsavedNotes();
    return main;
}
