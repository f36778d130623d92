#pragma once
// The preferences, the community name and the bookmark table, read at start and written at exit.
#include <QString>
#include <cstdint>

struct ProgramSettingsRecord {
    QString FontName;
    std::int16_t FontSize = 12;
    std::int16_t FontBold = 0;   // 0 or -1
    std::int16_t FontItalic = 0; // 0 or -1
    std::int16_t ParagraphsPerPage = 3;
    std::int32_t ForeColor = 16777215; // Windows RGB, red in the low byte
    std::int32_t BackColor = 16711680;
    std::int16_t NoteHeight = 500;
    bool ViewNote = true;
};

extern ProgramSettingsRecord ProgramSettings;
extern QString CommunityName;

// The bookmark table, slots 0 to 9 (slot 9 is never filled). BookMarkID holds the text of the
// section's ID: empty when the slot was never used, "-1" when it was cleared.
constexpr int BookMarkSlots = 10;
extern QString BookMarkText[BookMarkSlots];
extern QString BookMarkSection[BookMarkSlots];
extern QString BookMarkPage[BookMarkSlots];
extern QString BookMarkID[BookMarkSlots];

extern const char* const DefaultCommunityName;

void LoadSettings();
void SaveSettings();
// Writes the bookmark keys of every slot at once (so that a crash loses no bookmark).
void SaveBookmarks();
