#pragma once
// The About box: the program's title, its version and licence, Qt's own About and a Close
// button. Modeless; it closes when another window of the program becomes active.
#include <QDialog>

class QLabel;
class QPushButton;
class Ui;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(Ui& ui, QWidget* parent = nullptr);

private:
    Ui& m_ui;
    QLabel* m_title;
    QLabel* m_version;
    QLabel* m_licence;
    QPushButton* m_aboutQt;
    QPushButton* m_close;
};
