#pragma once
// The modal list of the sections the theme search found; OK assembles the chosen writings.
#include <QDialog>
#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;
class frmFeast;

class frmFeastSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmFeastSelect(frmFeast* wizard);

    QGroupBox* famFeast;
    QListWidget* lstFeast;
    QPushButton* cmdFeastSelect[2]; // 0 Cancel, 1 Ok

    // The ID of the section of each list row, row 0 first.
    std::vector<qint64> SectionIDs;

    void SetupFeastSelect();
    void cmdFeastSelect_Click(int index);

    static constexpr int MaxRows = 500;

    void reject() override; // Esc and the close box act as Cancel

private:
    frmFeast* m_wizard;
};
