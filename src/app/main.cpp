#include "app/StartProgram.h"
#include "reader/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("mirval");
    std::unique_ptr<frmMain> mainWindow = StartProgram();
    if (!mainWindow)
        return 1;
    return app.exec();
}
