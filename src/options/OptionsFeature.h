#pragma once
// Tools > "&Options...": one Options dialog at a time, editing the reader's preferences.
#include <QObject>
#include <QPointer>

class OptionsDialog;
class QWidget;
class Ui;
struct Preferences;

class OptionsFeature : public QObject {
    Q_OBJECT
public:
    OptionsFeature(Preferences& preferences, Ui& ui, QWidget* parent);

    void showOptions();

signals:
    // The dialog's "&Ok" changed the preferences: the page is to be shown with them.
    void preferencesChanged();

private:
    Preferences& m_preferences;
    Ui& m_ui;
    QWidget* m_parent;
    QPointer<OptionsDialog> m_dialog;
};
