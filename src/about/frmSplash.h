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

// Hides the splash window, if one is up, so that it cannot cover a message box: it stays above
// the program's other windows.
void HideSplashWindow();
