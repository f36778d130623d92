#include "app/ProgramIcon.h"

#include <QDir>

QIcon programIcon() {
    // Bitmaps, not the SVG drawing they come from: Qt draws SVG only with its SVG module.
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({"orrindel-*.png"}))
        icon.addFile(QStringLiteral(":/icons/") + file);
    return icon;
}
