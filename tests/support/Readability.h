#pragma once
// Whether text stays readable: the contrast between the text drawn in a widget and the ground
// it is drawn on, and a dark system palette to draw it under.
#include <QPalette>

class QImage;
class QWidget;

// The contrast ratio (1 to 21) between the commonest colour of the widget's picture, its
// ground, and the colour that stands out most from it, its text. 4.5 and more reads well.
double textContrast(const QImage& picture);
double textContrast(QWidget* widget);

// A dark system palette for as long as it lives, as a dark desktop theme gives.
class DarkPalette {
public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette m_previous;
};
