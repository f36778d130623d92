#pragma once
// The main window's design sizes are made for an interface font of 9 points: at it, or a
// smaller one, they hold; a larger font (a style sheet's, the application's, the platform
// theme's) grows what its texts need.
#include <QFontInfo>
#include <QWidget>

constexpr double DesignFontPoints = 9;

// How much larger than the design font the widget's own font is: 1 at the design font or below.
inline double fontGrowth(const QWidget* widget) {
    const double points = QFontInfo(widget->font()).pointSizeF();
    return points > DesignFontPoints ? points / DesignFontPoints : 1;
}
