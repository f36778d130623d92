/*
 * Turns a drive letter into folder paths, from the letter itself on Windows and from Qt's standard
 * data locations elsewhere.
 */
#include "platform/DriveFolder.h"

#include <QStandardPaths>

QStringList driveFolders(char letter) {
#ifdef Q_OS_WIN
    return {QStringLiteral("%1:\\").arg(QLatin1Char(letter))};
#else
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (letter == 'c')
        return {user + '/'};
    QStringList shared;
    // The user's folder is skipped here; duplicates keep their first place.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (folder != user && !shared.contains(folder + '/'))
            shared << folder + '/';
    return shared;
#endif
}
