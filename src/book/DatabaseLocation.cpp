/*
 * Builds the ordered list of paths where the book may lie, and picks the first that exists. When
 * there is no book, a sample can be found among the installed places and copied to the head of
 * that same list, so a later search meets the copy first. Nothing is cached: each call builds the
 * list again, so it follows changes of the current folder.
 */
#include "book/DatabaseLocation.h"

#include "book/FileExists.h"
#include "platform/DriveFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// An empty `folders` leaves two slashes in a row, which cleanPath reduces to one: "/opt/x/" gives
// "/opt/x/mirval.mdb".
QString join(const QString& prefix, const QString& folders) {
    return QDir::cleanPath(prefix + folders + '/' + DatabaseFileName);
}
} // namespace

QStringList databaseCandidates() {
    const QString folder = QStringLiteral("mirval");
    const auto inEach = [](char letter, const QString& folders) {
        QStringList paths;
        for (const QString& prefix : driveFolders(letter))
            paths << join(prefix, folders);
        return paths;
    };
    QStringList candidates;
    candidates << inEach('c', folder) << inEach('d', folder)
               << QString::fromLatin1(DatabaseFileName)
               << QDir::cleanPath(QDir::currentPath().trimmed() + '/' + DatabaseFileName);
    // applicationDirPath() needs the application object; without one this candidate is left out.
    if (QCoreApplication::instance())
        candidates << join(QCoreApplication::applicationDirPath() + '/', QString());
    // The companion is the outer loop: kestrin/mirval is tried on c, then on d, before
    // varnolt/mirval on c.
    for (const char* companion : {"kestrin", "varnolt", "ombrel"})
        for (char letter : {'c', 'd'})
            candidates << inEach(letter, QString::fromLatin1(companion) + '/' + folder);
    return candidates;
}

QString locateDatabase() {
    for (const QString& candidate : databaseCandidates())
        if (FileExists(candidate))
            return candidate;
    return QString();
}

QString sampleBookTemplate() {
    const QString inShare = QStringLiteral("orrindel/sample/") + DatabaseFileName;
    QStringList places;
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        places << programFolder + QStringLiteral("/sample/") + DatabaseFileName
               << programFolder + QStringLiteral("/../share/") + inShare;
    }
    // locate() gives an empty text when no data folder holds the file, so the loop below skips
    // empty places.
    places << QStandardPaths::locate(QStandardPaths::GenericDataLocation, inShare);
    for (const QString& place : places)
        if (!place.isEmpty() && QFileInfo(place).isFile())
            return QDir::cleanPath(place);
    return QString();
}

bool copySampleBook(const QString& templatePath) {
    const QString target = databaseCandidates().value(0);
    // Checked before mkpath, so a refused copy leaves no new folders behind.
    if (templatePath.isEmpty() || target.isEmpty() || QFileInfo::exists(target))
        return false;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(templatePath, target))
        return false;
    // The template is read-only where it is installed; the reader's copy takes notes.
    return QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther);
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
