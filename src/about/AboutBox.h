#pragma once
// The About box: the program's title and a Close button. Modeless; it closes when another
// window of the program becomes active.
#include <QDialog>

class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    QLabel* m_title;
    QPushButton* m_close;
};
