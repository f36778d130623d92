#pragma once
// The headers index: one line per section (page and opening words) from the top of the page
// on screen onward, or of a query's sections; choosing a line goes to that section.
#include <QDialog>
#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;
class ReadingSession;

class frmHeaders : public QDialog {
    Q_OBJECT
public:
    // Loads a new window (closing one that is open) and builds its list.
    static frmHeaders* showFresh(ReadingSession& session, QWidget* parent);
    static frmHeaders* instance();

    QGroupBox* famHidden;
    QListWidget* lstAll;
    QPushButton* cmdOk;
    QPushButton* cmdAll;

    // The ID of the section of each line of lstAll, at the same index. Full width: IDs are
    // long integers.
    std::vector<qint64> HeaderIDs;

    bool SetupScreen();
    // Goes to the section of the selected line and closes; nothing when no line is selected.
    void GoToSelected();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmHeaders(ReadingSession& session, QWidget* parent);

    ReadingSession& m_session;
};
