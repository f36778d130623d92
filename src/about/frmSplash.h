#pragma once
// The splash window shown while the main window loads.
#include <QWidget>

class QLabel;
class QPushButton;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QPushButton* Command1;
    QLabel* Picture1;
    QLabel* lblTitle;
};
