#include "platform/InterfaceFont.h"

#include <QFontDatabase>

QFont interfaceFont(double points) {
    // The desktop's own face, at the size the window was laid out for (QFont's constructor
    // takes whole points; the sizes are fractions).
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(points);
    return font;
}
