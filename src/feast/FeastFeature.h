#pragma once
// Tools > "&Feast Preparation Wizard...": one wizard at a time, and the writings it assembled,
// which stay for the run after the wizard has closed.
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class BookDatabase;
class FeastWizard;
class PagePrinter;
class QWidget;
class Ui;
class ReaderPreferences;

class FeastFeature : public QObject {
    Q_OBJECT
public:
    // `database` gives the open book when the wizard opens.
    FeastFeature(ReaderPreferences& preferences, std::function<BookDatabase*()> database,
                 PagePrinter& printer, Ui& ui, QWidget* parent);

    // Opens the wizard on step 1, or brings the open one to the front.
    void showWizard();

    // The date the wizard takes as today when it opens; an invalid date (the default) is the
    // calendar's.
    void setToday(const QDate& date) { m_today = date; }

    // The assembled writings.
    const QStringList& writings() const { return m_writings; }

private:
    ReaderPreferences& m_preferences;
    std::function<BookDatabase*()> m_database;
    PagePrinter& m_printer;
    Ui& m_ui;
    QWidget* m_parent;
    QStringList m_writings;
    QPointer<FeastWizard> m_wizard;
    QDate m_today;
};
