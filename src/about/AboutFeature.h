#pragma once
// Help > "&About...": one About box at a time; choosing the item again brings it forward.
#include <QObject>
#include <QPointer>

class AboutBox;
class QWidget;

class AboutFeature : public QObject {
    Q_OBJECT
public:
    explicit AboutFeature(QWidget* parent);

    void showAbout();

private:
    QWidget* m_parent;
    QPointer<AboutBox> m_box;
};
