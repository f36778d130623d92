#pragma once
// The splash window shown while the main window loads: a banner and the program's title,
// centred on the screen and above the program's other windows.
#include <QWidget>

class QEventLoop;
class QLabel;
class QPushButton;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Once the window is shown: returns when it has been painted on the screen (or after
    // `timeoutMs`, should the window system never expose it), so that it shows while the
    // program goes on loading without coming back to its event loop. Between the two the
    // program builds what needs no book while the window system maps the window.
    void waitUntilPainted(int timeoutMs = 2000);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_painted = false;
    QEventLoop* m_waitingForPaint = nullptr;
    QPushButton* m_frame; // the raised face behind the picture
    QLabel* m_picture;
    QLabel* m_title;
};
