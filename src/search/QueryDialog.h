#pragma once
// The query dialog: up to seven terms joined by AND/OR narrow the book to the sections whose
// text holds them. The terms are remembered by the session between openings.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class ReadingSession;
class Ui;

class QueryDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int TermCount = 7;

    QueryDialog(ReadingSession& session, Ui& ui, QWidget* parent);

    // The query statement; empty (after telling the reader) when the first term is empty.
    QString statement();
    // "&OK": applies the query and closes; stays open when it could not be applied.
    void applyQuery();
    // "Clear &Form": every term empty, every join "OR".
    void clearForm();

signals:
    // Another of the program's windows became active: the dialog is to be opened afresh (the
    // terms survive, the joins and the headers choice start again).
    void reopenRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepTerms();

    ReadingSession& m_session;
    Ui& m_ui;
    QLineEdit* m_terms[TermCount];
    QComboBox* m_joins[TermCount - 1];
    QCheckBox* m_listHeaders;
    bool m_closed = false;
};
