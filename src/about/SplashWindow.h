#pragma once
// The splash window shown while the main window loads: a banner and the program's title,
// centred on the screen and above the program's other windows.
#include <QWidget>

class QLabel;
class QPushButton;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

private:
    QPushButton* m_frame; // the raised face behind the picture
    QLabel* m_picture;
    QLabel* m_title;
};
