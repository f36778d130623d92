#pragma once
// The reader's preferences: the display font and colours, the sections per page, the note pane
// and the community name of the Feast wizard, in their own types. SettingsStore reads them at
// start and writes them at exit; the defaults are those of an empty store.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

// 47 characters, ending in "of " so that a place name can follow.
inline constexpr const char* DefaultCommunityName =
    "The Local Governing Assembly of the Village of ";

// A font of the page and note text: the face as named (never resolved), whole points.
QFont readerFont(const QString& family, int pointSize, bool bold = false, bool italic = false);

struct Preferences {
    // Of the page and note text only the face, the size, bold and italic are the reader's: the
    // windows give these four to their own fonts.
    QFont font = readerFont(QStringLiteral("Times New Roman"), 12); // untranslated: a font's name
    int paragraphsPerPage = 3;
    QColor foreColor = QColor(255, 255, 255);
    QColor backColor = QColor(0, 0, 255);
    int noteHeight = 500; // twips
    bool viewNote = true;
    QString communityName = QString::fromLatin1(DefaultCommunityName);
    // Finds take a letter and its accented forms, and apostrophe and quote styles, as equal.
    bool ignoreAccents = false;
};

// The preferences of the run. The display values (font, colours, sections per page, accents)
// are set together and `changed` tells the page and the windows, which follow them; the note
// pane's height and switch, and the community name, belong to the one window that sets them.
class ReaderPreferences : public QObject {
    Q_OBJECT
public:
    explicit ReaderPreferences(Preferences values = Preferences(), QObject* parent = nullptr);

    // Lives as long as this object: a reader may keep the reference.
    const Preferences& values() const { return m_values; }
    // Takes the values and tells the followers.
    void set(const Preferences& values);

    void setNoteHeight(int twips) { m_values.noteHeight = twips; }
    void setViewNote(bool shown) { m_values.viewNote = shown; }
    void setCommunityName(const QString& name) { m_values.communityName = name; }

signals:
    void changed();

private:
    Preferences m_values;
};
