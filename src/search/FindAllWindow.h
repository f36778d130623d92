#pragma once
// Tools > "Find All...": every section of the reader's record set that holds a text, listed as
// the reader types, one line each (page and the words around the first match). Enter or a
// double click makes the selected section current in the main window, with the text selected
// on the page; the window stays open, and comes back to the front as the headers index does.
#include <QDialog>
#include <QTimer>

class FindAllResults;
class FindAllSearch;
class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
class ReadingSession;
class Ui;

class FindAllWindow : public QDialog {
    Q_OBJECT
public:
    FindAllWindow(ReadingSession& session, Ui& ui, QWidget* parent);
    ~FindAllWindow() override;

    // The pause of typing after which the list is filled.
    static constexpr int TypingPauseMs = 150;

    void focusSearchText();
    // Searches now for what the text box holds (the pause of typing is over).
    void search();
    // Makes the section of the selected line current in the main window.
    void openSelected();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addFound(const QList<qint64>& rowids, const QStringList& lines);
    void showCount();

    ReadingSession& m_session;
    Ui& m_ui;
    FindAllSearch* m_search = nullptr;
    FindAllResults* m_results;
    QLineEdit* m_text;
    QRadioButton* m_wholeWord;
    QRadioButton* m_anyPart;
    QListView* m_list;
    QLabel* m_count;
    QTimer m_pause;
    QString m_failure; // why the last search could not run
};
