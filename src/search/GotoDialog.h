#pragma once
// The go-to-page dialog: moves the reader to the first section printed on a page, or on the
// next page (at most ten further) that has one.
#include <QDialog>

class QComboBox;
class QPushButton;
class ReadingSession;
class Ui;

class GotoDialog : public QDialog {
    Q_OBJECT
public:
    GotoDialog(ReadingSession& session, Ui& ui, QWidget* parent);

    // "&Go!": the page typed or chosen; a number outside the book's pages is refused.
    void goToPage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    ReadingSession& m_session;
    Ui& m_ui;
    QComboBox* m_page;
    QPushButton* m_go;
    QPushButton* m_cancel;
};
