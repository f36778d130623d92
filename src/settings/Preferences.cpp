#include "settings/Preferences.h"

QFont readerFont(const QString& family, int pointSize, bool bold, bool italic) {
    QFont font;
    // setFamily keeps the name as it is; the constructor would split it at commas.
    font.setFamily(family);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

ReaderPreferences::ReaderPreferences(Preferences values, QObject* parent)
    : QObject(parent), m_values(std::move(values)) {}

void ReaderPreferences::set(const Preferences& values) {
    m_values = values;
    emit changed();
}
