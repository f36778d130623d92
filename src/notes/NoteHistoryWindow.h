#pragma once
// Edit > "Note History...": the earlier versions of the current section's note, newest first,
// one line each (when it was written and its opening words), the whole text of the chosen one
// below; "Restore" asks for the chosen version to become the note again.
#include "notes/NoteHistory.h"

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class NoteHistoryWindow : public QDialog {
    Q_OBJECT
public:
    NoteHistoryWindow(std::vector<NoteVersion> versions, QWidget* parent);

    // The line of a version: its date and time, two blanks, its opening words.
    static QString versionLine(const NoteVersion& version);

    // Asks for the chosen version; nothing when there is none.
    void restoreChosen();

signals:
    void restoreRequested(const QString& text);

private:
    void showChosen();

    std::vector<NoteVersion> m_versions;
    QListWidget* m_list;
    QPlainTextEdit* m_text;
    QPushButton* m_restore;
};
