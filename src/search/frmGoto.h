#pragma once
// The go-to-page dialog: moves the main window to the first section printed on a page, or on
// the next page (at most ten further) that has one.
#include <QDialog>

class QComboBox;
class QPushButton;
class ReadingSession;

class frmGoto : public QDialog {
    Q_OBJECT
public:
    // Shows the single dialog (modeless), loading it when it is not open.
    static frmGoto* showGoto(ReadingSession& session, QWidget* parent);
    static frmGoto* instance();

    QComboBox* cmbPage;
    QPushButton* cmdGoto[2];

    void cmdGoto_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    frmGoto(ReadingSession& session, QWidget* parent);

    ReadingSession& m_session;
};
