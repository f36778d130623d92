#pragma once
// Alt with a letter opens the menu whose title has that access key even when a button of the
// window has the same one ("&File" and "&First", "&Help" and "&Headers"). Qt would take the
// key as ambiguous and only move the focus to the button at the first press.
#include <QObject>

class QMenuBar;
class QWidget;

class MenuAccessKeysFirst : public QObject {
    Q_OBJECT
public:
    // Watches every button of `window`; the menu titles are those of `menuBar` at the time.
    MenuAccessKeysFirst(QMenuBar* menuBar, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* m_menuBar;
};
