#include "book/DatabaseLocation.h"

#include "book/FileExists.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
// The drive prefixes of the search order on this platform: "c:\" is the user's data folder,
// "d:\" the system's shared data folder.
QString drive(char letter) {
#ifdef Q_OS_WIN
    return QStringLiteral("%1:\\").arg(QLatin1Char(letter));
#else
    if (letter == 'c')
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/';
    return QStringLiteral("/usr/share/");
#endif
}

QString join(const QString& prefix, const QString& folders) {
    return QDir::cleanPath(prefix + folders + '/' + DatabaseFileName);
}
} // namespace

QStringList databaseCandidates() {
    const QString folder = QStringLiteral("mirval");
    QStringList candidates;
    candidates << join(drive('c'), folder) << join(drive('d'), folder)
               << QString::fromLatin1(DatabaseFileName)
               << QDir::cleanPath(QDir::currentPath().trimmed() + '/' + DatabaseFileName);
    if (QCoreApplication::instance())
        candidates << join(QCoreApplication::applicationDirPath() + '/', QString());
    for (const char* companion : {"kestrin", "varnolt", "ombrel"})
        for (char letter : {'c', 'd'})
            candidates << join(drive(letter), QString::fromLatin1(companion) + '/' + folder);
    return candidates;
}

QString locateDatabase() {
    for (const QString& candidate : databaseCandidates())
        if (FileExists(candidate))
            return candidate;
    return QString();
}

QString missingBookMessage(const QString& path) {
    return QStringLiteral("Unable to find: ") + QDir::toNativeSeparators(path);
}

QString missingDatabaseMessage() {
    return QStringLiteral("Unable to find: ") + QString::fromLatin1(DatabaseFileName) +
           QStringLiteral("\r\n\r\nPlease make sure it is in the same directory as this program.");
}
