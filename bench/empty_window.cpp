// The anchor of the start-up measures: an empty Qt Widgets window, built with the program's
// flags, that reports its first paint the same way the program does.
#include "app/FirstPaintReport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    reportFirstPaintIfAsked(&window);
    return app.exec();
}
