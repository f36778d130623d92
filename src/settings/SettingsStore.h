#pragma once
// The program's settings: application "mirval", section "Settings", text values.
// Key names are compared without regard to letter case.
#include <QString>

namespace SettingsStore {
QString read(const QString& key, const QString& defaultValue = QString());
void write(const QString& key, const QString& value); // replaces every letter-case variant
void sync();
} // namespace SettingsStore
