#include "platform/DriveFolder.h"

#include <QStandardPaths>

QString driveFolder(char letter) {
#ifdef Q_OS_WIN
    return QStringLiteral("%1:\\").arg(QLatin1Char(letter));
#else
    if (letter == 'c')
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/';
    return QStringLiteral("/usr/share/");
#endif
}
