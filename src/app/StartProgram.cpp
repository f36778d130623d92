#include "app/StartProgram.h"

#include "about/SplashWindow.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

std::unique_ptr<MainWindow> StartProgram(Ui& ui, const QString& givenBook) {
    Preferences preferences;
    SettingsStore::load(preferences);
    Bookmarks bookmarks;
    SettingsStore::load(bookmarks);
    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    QCoreApplication::processEvents();

    auto main = std::make_unique<MainWindow>(ui, std::move(preferences), std::move(bookmarks));
    main->setSplashWindow(splash.get());
    const bool loaded = main->loadBook(givenBook);
    splash.reset();
    if (!loaded)
        return nullptr;
    main->show();
    main->openBook();
    return main;
}
