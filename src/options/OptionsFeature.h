#pragma once
// Tools > "&Options...": one Options dialog at a time, editing the reader's preferences.
#include <QObject>
#include <QPointer>

class OptionsDialog;
class QWidget;
class ReaderPreferences;
class Ui;

class OptionsFeature : public QObject {
    Q_OBJECT
public:
    OptionsFeature(ReaderPreferences& preferences, Ui& ui, QWidget* parent);

    void showOptions();

private:
    ReaderPreferences& m_preferences;
    Ui& m_ui;
    QWidget* m_parent;
    QPointer<OptionsDialog> m_dialog;
};
