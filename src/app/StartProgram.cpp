#include "app/StartProgram.h"

#include "about/SplashWindow.h"
#include "app/Globals.h"
#include "reader/frmMain.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

namespace {
std::function<void()> endProgramHandler;
}

void EndProgram() {
    if (endProgramHandler)
        endProgramHandler();
    else
        QCoreApplication::exit(0);
}

void setEndProgramHandler(std::function<void()> handler) {
    endProgramHandler = std::move(handler);
}

std::unique_ptr<frmMain> StartProgram(const QString& givenBook) {
    Preferences preferences;
    SettingsStore::load(preferences);
    Bookmarks bookmarks;
    SettingsStore::load(bookmarks);
    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    QCoreApplication::processEvents();

    auto main = std::make_unique<frmMain>(std::move(preferences), std::move(bookmarks));
    main->setSplashWindow(splash.get());
    const bool loaded = main->Form_Load(givenBook);
    splash.reset();
    if (!loaded)
        return nullptr;
    main->show();
    main->OpenBookRecordset();
    return main;
}
