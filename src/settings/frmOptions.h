#pragma once
// The Options dialog: edits a copy of the display preferences; "&Ok" applies it to the main
// window, "&Cancel" (or activating another program window) discards it.
#include "settings/Preferences.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    QGroupBox* famGeneral;
    QLabel* Label1;
    QComboBox* cboParagraphsPerPage;
    QGroupBox* famFont;
    TextBox* txtSample;
    QPushButton* cmdChangeFont;
    QPushButton* cmdColor;
    QPushButton* cmdBackColor;
    QPushButton* cmdOptions[2]; // 0 "&Ok", 1 "&Cancel"

    Preferences OptionsWorkingCopy;

    void SetControls();
    void FormatSample();

    void cboParagraphsPerPage_Click();
    void cmdChangeFont_Click();
    void cmdColor_Click();
    void cmdBackColor_Click();
    void cmdOptions_Click(int index);
};
