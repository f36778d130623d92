#pragma once
// The program's settings: application "mirval", section "Settings", text values.
// Key names are compared without regard to letter case.
#include "settings/Bookmarks.h"
#include "settings/Preferences.h"

#include <QString>

namespace SettingsStore {
QString read(const QString& key, const QString& defaultValue = QString());
void write(const QString& key, const QString& value); // replaces every letter-case variant
// Writes what is pending to the store. Returns why the store did not take it (the file is a
// folder, or it or its folder cannot be written), or an empty text when all is written.
QString sync();

// The stored forms. A stored number that does not convert, or lies outside its field, loads as
// the default; loading writes nothing.
void load(Preferences& preferences);
void load(Bookmarks& bookmarks);
// Writes the bookmark keys of every slot at once (so that a crash loses no bookmark).
void save(const Bookmarks& bookmarks);
// The community name alone, as the Feast wizard stores it when its first step is done.
void saveCommunityName(const QString& name);
// The write at exit: every preference, the community name and the bookmark table. Returns the
// message for the reader when the store did not take them, or an empty text.
QString saveAll(const Preferences& preferences, const Bookmarks& bookmarks);
} // namespace SettingsStore
