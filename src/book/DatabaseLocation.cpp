#include "book/DatabaseLocation.h"

#include "book/FileExists.h"
#include "platform/DriveFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString join(const QString& prefix, const QString& folders) {
    return QDir::cleanPath(prefix + folders + '/' + DatabaseFileName);
}
} // namespace

QStringList databaseCandidates() {
    const QString folder = QStringLiteral("mirval");
    QStringList candidates;
    candidates << join(driveFolder('c'), folder) << join(driveFolder('d'), folder)
               << QString::fromLatin1(DatabaseFileName)
               << QDir::cleanPath(QDir::currentPath().trimmed() + '/' + DatabaseFileName);
    if (QCoreApplication::instance())
        candidates << join(QCoreApplication::applicationDirPath() + '/', QString());
    for (const char* companion : {"kestrin", "varnolt", "ombrel"})
        for (char letter : {'c', 'd'})
            candidates << join(driveFolder(letter), QString::fromLatin1(companion) + '/' + folder);
    return candidates;
}

QString locateDatabase() {
    for (const QString& candidate : databaseCandidates())
        if (FileExists(candidate))
            return candidate;
    return QString();
}

QString missingBookMessage(const QString& path) {
    return QCoreApplication::translate("DatabaseLocation", "Unable to find: %1")
        .arg(QDir::toNativeSeparators(path));
}

QString missingDatabaseMessage() {
    return QCoreApplication::translate(
               "DatabaseLocation",
               "Unable to find: %1\r\n\r\nPlease make sure it is in the same directory as this "
               "program.")
        .arg(QString::fromLatin1(DatabaseFileName));
}
