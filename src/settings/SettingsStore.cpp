#include "settings/SettingsStore.h"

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

void sync() {
    store().sync();
}

} // namespace SettingsStore
