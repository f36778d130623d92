#pragma once
// The 19-Day Feast preparation wizard: five steps in five frames, one shown at a time.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Recordset;
class TextBox;

class frmFeast : public QWidget {
    Q_OBJECT
public:
    explicit frmFeast(QWidget* parent);
    ~frmFeast() override;

    // The open wizard, or nullptr.
    static frmFeast* instance();

    QLabel* lblStep;
    QLabel* lblStepNumber;
    QGroupBox* famFeast[5];
    QLabel* Label1[5];
    TextBox* txtCommunityName;
    QComboBox* cmbFeastname;
    QComboBox* cmbNumber;
    QLineEdit* txtConcept;
    QPushButton* cmdNext[4];
    QPushButton* cmdPrevious[4];
    QPushButton* cmdOutput[2];
    QPushButton* cmdcancel;
    // The wizard's own record set on the book; the main window's recordset never moves.
    Recordset* datFeast;

    int CurrentStep = 1;

    void SetStep();
    // Searches the theme word; true when sections were found and the reader goes on.
    bool FindFeastWrittings();

    enum class SaveOutcome { Written, Cancelled, Declined, Failed };
    SaveOutcome savetofile();
    void PrintFeastWritings();

    void cmdNext_Click(int index);
    void cmdPrevious_Click(int index);
    void cmdOutput_Click(int index);
    void cmdcancel_Click();

private:
    void buildControls();
    void fitToFonts();
    void Form_Load();
    void goToStep(int step);
};
