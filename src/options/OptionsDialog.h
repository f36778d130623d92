#pragma once
// The Options dialog: edits a copy of the display preferences; "&Ok" stores the copy in the
// preferences and reports it, "&Cancel" (or activating another window of the program) drops it.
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
    OptionsDialog(Preferences& preferences, Ui& ui, QWidget* parent = nullptr);

signals:
    // "&Ok" stored the edited copy in the preferences.
    void applied();

private:
    void buildControls();
    void showWorkingCopy();
    void formatSample();
    void takeSectionsPerPage();
    void chooseFont();
    void chooseTextColor();
    void chooseBackColor();
    void accept() override;

    Preferences& m_preferences;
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
