// The anchor of the start-up measures: an empty Qt Widgets window, built with the program's
// flags, that reports its first paint the same way the program does.
//
// With `--one-label` the window holds a single label of text. That is the least any window
// with text pays on top of the empty one: the font configuration, the font database, one face
// and its glyphs. The benchmark prints it beside the start-up rows for reference.
#include "app/FirstPaintReport.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (QApplication::arguments().contains(QStringLiteral("--one-label")))
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Orrindel")));
    window.resize(640, 480);
    window.show();
    reportFirstPaintIfAsked(&window);
    return app.exec();
}
