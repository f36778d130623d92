#pragma once
// The reader's preferences: the display font and colours, the sections per page, the note pane
// and the community name of the Feast wizard. SettingsStore reads them at start and writes them
// at exit; the defaults are those of an empty store.
#include <QString>
#include <cstdint>

// 47 characters, ending in "of " so that a place name can follow.
inline constexpr const char* DefaultCommunityName =
    "The Local Governing Assembly of the Village of ";

struct Preferences {
    QString fontName = QStringLiteral("Times New Roman"); // untranslated: a font's name
    std::int16_t fontSize = 12;
    std::int16_t fontBold = 0;   // 0 or -1, as stored
    std::int16_t fontItalic = 0; // 0 or -1, as stored
    std::int16_t paragraphsPerPage = 3;
    std::int32_t foreColor = 16777215; // Windows RGB, red in the low byte: white
    std::int32_t backColor = 16711680; // blue
    std::int16_t noteHeight = 500;     // twips
    bool viewNote = true;
    QString communityName = QString::fromLatin1(DefaultCommunityName);
    // Finds take a letter and its accented forms, and apostrophe and quote styles, as equal.
    bool ignoreAccents = false;
};
