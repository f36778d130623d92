#pragma once
// The modal list of the sections the theme search found; "&Ok" assembles the chosen writings.
#include <QDialog>
#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;
class Recordset;
class Ui;

class FeastSelectDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxRows = 500;

    // Lists the sections of `found`; "&Ok" fills `writings` with the chosen ones, headed by the
    // community and the Feast.
    FeastSelectDialog(Recordset& found, const QString& communityName, const QString& feastName,
                      QStringList& writings, Ui& ui, QWidget* parent);

    // The ID of the section of each list row, row 0 first.
    const std::vector<qint64>& sectionIds() const { return m_sectionIds; }

    void reject() override; // Esc and the close box act as Cancel

private:
    void listSections();
    void assembleChosen();

    Recordset& m_found;
    QString m_communityName;
    QString m_feastName;
    QStringList& m_writings;
    Ui& m_ui;
    std::vector<qint64> m_sectionIds;
    QGroupBox* m_frame;
    QListWidget* m_list;
    QPushButton* m_cancel;
    QPushButton* m_ok;
};
