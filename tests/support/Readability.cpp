/*
 * Measures how far text stands out in a picture, and swaps the application's palette for a dark
 * one while an object lives. The commonest colour is taken as the ground, and the result is the
 * highest contrast between it and the colours present. The widget form grabs a picture and passes
 * it on.
 */
#include "Readability.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <cmath>

namespace {
// Relative luminance of an sRGB colour.
double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    // Dividing the lighter by the darker makes the order of the arguments irrelevant; black and
    // white give 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
} // namespace

double textContrast(QWidget* widget) {
    return textContrast(widget->grab().toImage());
}

double textContrast(const QImage& picture) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    // The ground against itself gives 1, so a picture of one colour, or an empty one, returns 1.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(ground, it.key()));
    return best;
}

DarkPalette::DarkPalette() : m_previous(QApplication::palette()) {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), light(235, 235, 235);
    // All three groups are set so that disabled and inactive widgets turn dark too.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, light);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::Text, light);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, light);
    }
    QApplication::setPalette(dark);
}

DarkPalette::~DarkPalette() {
    QApplication::setPalette(m_previous);
}
