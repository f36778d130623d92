#pragma once
// Help > "&About...": one About box at a time; choosing the item again brings it forward.
#include <QObject>
#include <QPointer>

class AboutBox;
class QWidget;
class Ui;

class AboutFeature : public QObject {
    Q_OBJECT
public:
    AboutFeature(Ui& ui, QWidget* parent);

    void showAbout();

private:
    Ui& m_ui;
    QWidget* m_parent;
    QPointer<AboutBox> m_box;
};
