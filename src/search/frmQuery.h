#pragma once
// The query dialog: up to seven terms joined by AND/OR narrow the main window to the sections
// whose text holds them.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class ReadingSession;

class frmQuery : public QDialog {
    Q_OBJECT
public:
    // Shows the single dialog (modeless), loading it when it is not open.
    static frmQuery* showQuery(ReadingSession& session, QWidget* parent);
    static frmQuery* instance();

    QGroupBox* famQuery;
    QLineEdit* txtQuery[7];
    QComboBox* cboAndOr[6];
    QCheckBox* chkHeader;
    QPushButton* cmdQuery[3];

    // The query statement; empty (after telling the reader) when the first term is empty.
    QString MakeSQLString();
    void DisplaySQLResults();
    void cmdQuery_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmQuery(ReadingSession& session, QWidget* parent);
    void Form_Load();
    void Form_Unload();
    void Form_Deactivate();

    ReadingSession& m_session;
    bool m_unloaded = false;
};
