#pragma once
// Sizes and positions are kept in twips (1440 an inch) and converted with the screen's logical DPI.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Twips {
double pixelsPerTwipX();
double pixelsPerTwipY();
int toPixelsX(double twips);
int toPixelsY(double twips);
double fromPixelsX(int pixels);
double fromPixelsY(int pixels);
QRect toPixels(double left, double top, double width, double height);
QSize sizeToPixels(double width, double height);
// The screen size in twips.
double screenWidth();
double screenHeight();
} // namespace Twips

class QWidget;
// Places a widget from twips, relative to its parent.
void placeTwips(QWidget* widget, double left, double top, double width, double height);
