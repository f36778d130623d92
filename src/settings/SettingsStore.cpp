#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString section = QStringLiteral("Settings");

QSettings& store() {
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "mirval", "mirval");
    return settings;
}

// The stored spelling of a key, compared without regard to letter case; empty if absent.
QString storedKey(const QString& key) {
    QSettings& s = store();
    s.beginGroup(section);
    const QStringList keys = s.childKeys();
    s.endGroup();
    for (const QString& k : keys)
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return k;
    return QString();
}
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Why the settings file cannot be written, or an empty text. QSettings replaces the file by a
// new one written beside it, so the folder must take writes as well as the file.
QString fileProblem(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("%1 is a folder.").arg(native(path));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("The file %1 cannot be written.").arg(native(path));
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath()); // the folders QSettings would create
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder.").arg(native(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return QStringLiteral("The folder %1 cannot be written.")
            .arg(native(folder.absoluteFilePath()));
    return QString();
}
} // namespace

namespace SettingsStore {

QString read(const QString& key, const QString& defaultValue) {
    const QString stored = storedKey(key);
    if (stored.isEmpty())
        return defaultValue;
    return store().value(section + '/' + stored).toString();
}

void write(const QString& key, const QString& value) {
    QSettings& s = store();
    s.beginGroup(section);
    for (const QString& k : s.childKeys())
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            s.remove(k);
    s.setValue(key, value);
    s.endGroup();
}

QString sync() {
    QSettings& s = store();
    s.sync();
    // status() keeps the first error of the run, so the file itself is looked at too.
    const bool failed = s.status() == QSettings::AccessError;
#ifdef Q_OS_WIN
    const QString problem; // the registry: its status says it all
#else
    const QString problem = fileProblem(s.fileName());
#endif
    if (!problem.isEmpty())
        return problem;
    if (failed)
        return QStringLiteral("The file %1 could not be written.").arg(native(s.fileName()));
    return QString();
}

} // namespace SettingsStore
