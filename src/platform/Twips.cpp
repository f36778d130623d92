/*
 * Converts between twips and pixels, each axis by its own factor taken from the primary screen's
 * logical DPI. The DPI is read again at each call, so results already handed out don't follow a
 * later change of screen.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
QScreen* screen() {
    return QGuiApplication::primaryScreen();
}
double dpiX() {
    // Without a screen 96 DPI stands in, which keeps the factor above zero for the divisions in
    // fromPixelsX().
    return screen() ? screen()->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
    return screen() ? screen()->logicalDotsPerInchY() : 96.0;
}
} // namespace

namespace Twips {
double pixelsPerTwipX() {
    return dpiX() / 1440.0;
}
double pixelsPerTwipY() {
    return dpiY() / 1440.0;
}
int toPixelsX(double twips) {
    return int(std::lround(twips * pixelsPerTwipX()));
}
int toPixelsY(double twips) {
    return int(std::lround(twips * pixelsPerTwipY()));
}
double fromPixelsX(int pixels) {
    return pixels / pixelsPerTwipX();
}
double fromPixelsY(int pixels) {
    return pixels / pixelsPerTwipY();
}
QRect toPixels(double left, double top, double width, double height) {
    // Position and size are rounded separately: at 96 DPI, left 8 and width 8 give 1 + 1 = 2
    // pixels, though 16 twips round to 1.
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}
QSize sizeToPixels(double width, double height) {
    return QSize(toPixelsX(width), toPixelsY(height));
}
double screenWidth() {
    return screen() ? fromPixelsX(screen()->geometry().width()) : 0;
}
double screenHeight() {
    return screen() ? fromPixelsY(screen()->geometry().height()) : 0;
}
} // namespace Twips

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(Twips::toPixels(left, top, width, height));
}
