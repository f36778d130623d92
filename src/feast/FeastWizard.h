#pragma once
// The 19-Day Feast preparation wizard: five steps, one shown at a time. Step 4 searches the
// book for a theme and lets the reader choose the writings; step 5 prints or saves them.
#include <QWidget>

class BookDatabase;
class PagePrinter;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class Recordset;
class TextBox;
class Ui;
class ReaderPreferences;

class FeastWizard : public QWidget {
    Q_OBJECT
public:
    static constexpr int StepCount = 5;

    // `writings` are the assembled writings; they outlive the wizard. The community name is
    // read from the preferences and set there when step 1 is done. `today` chooses the Feast
    // offered first.
    FeastWizard(ReaderPreferences& preferences, QStringList& writings, BookDatabase* database,
                PagePrinter& printer, Ui& ui, const QDate& today, QWidget* parent);
    ~FeastWizard() override;

    // Shows step 1 to 5 and its number.
    void showStep(int step);
    // Searches the book for the theme word of step 4 (the page's record set stays where it
    // is); true when sections were found and the reader goes on.
    bool findWritings();

signals:
    // Step 1 is done: the preferences hold the community name.
    void communityNameChanged();

private:
    void buildControls();
    QGroupBox* buildStepFrame(int index, const QString& caption, const QString& instruction,
                              QWidget* field, QHBoxLayout* fieldRow);
    void setUp(const QDate& today);
    // What ">> &Next" does on each of the first four steps.
    void communityNamed();
    void feastChosen();
    void writingCountChosen();
    void chooseWritings();
    void restoreWholeBook();
    void printWritings();
    enum class SaveOutcome { Written, Cancelled, Declined, Failed };
    SaveOutcome saveWritings();
    void saveAndClose();

    ReaderPreferences& m_preferences;
    QStringList& m_writings;
    PagePrinter& m_printer;
    Ui& m_ui;
    // The wizard's own record set on the book; the page's record set never moves.
    Recordset* m_found;
    int m_step = 1;

    QLabel* m_stepLabel;
    QLabel* m_stepNumber;
    QStackedWidget* m_steps;
    QGroupBox* m_frames[StepCount];
    QLabel* m_instructions[StepCount];
    TextBox* m_communityName;
    QComboBox* m_feastName;
    QComboBox* m_writingCount;
    QLineEdit* m_theme;
    QPushButton* m_next[4];
    QPushButton* m_previous[4];
    QPushButton* m_print;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
