#pragma once
// The About box: the program's title; closes when another program window becomes active.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QPushButton* cmdClose;
};
