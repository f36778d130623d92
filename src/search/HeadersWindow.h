#pragma once
// The headers index: one line per section (page and opening words) from the top of the page
// on screen onward, or of a query's sections; choosing a line goes to that section.
#include <QDialog>

class QListWidget;
class QPushButton;
class ReadingSession;
class Ui;

class HeadersWindow : public QDialog {
    Q_OBJECT
public:
    HeadersWindow(ReadingSession& session, Ui& ui, QWidget* parent);

    // Builds the list from where the reader is now.
    void fillList();
    // Goes to the section of the selected line and closes; nothing when no line is selected.
    void goToSelected();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWidestLine(const QStringList& lines);

    ReadingSession& m_session;
    Ui& m_ui;
    QListWidget* m_list;
};
