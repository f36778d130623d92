#pragma once
// The Options dialog: edits a copy of the display preferences; "&Ok" sets the copy as the
// reader's preferences, "&Cancel" (or activating another window of the program) drops it.
#include "settings/Preferences.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Ui;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(ReaderPreferences& preferences, Ui& ui, QWidget* parent = nullptr);

private:
    void buildControls();
    void showWorkingCopy();
    void formatSample();
    void takeSectionsPerPage();
    void chooseFont();
    void chooseTextColor();
    void chooseBackColor();
    void accept() override;

    ReaderPreferences& m_preferences;
    Ui& m_ui;
    Preferences m_workingCopy;

    QGroupBox* m_general;
    QLabel* m_sectionsLabel;
    QComboBox* m_sectionsPerPage;
    QGroupBox* m_fontFrame;
    TextBox* m_sample;
    QPushButton* m_changeFont;
    QPushButton* m_textColor;
    QPushButton* m_backColor;
    QCheckBox* m_ignoreAccents;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
