#pragma once
// The frame "Text to look for" (famTextToLookFor): the find box, the two match options and the
// four find buttons. Enter in the box is "&Next".
#include "mainwindow/BottomFrame.h"
#include "reading/ReadingSession.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class FindBar : public BottomFrame {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent);

    QLineEdit* findBox() const;
    // The controls in their tab order.
    QList<QWidget*> tabOrder() const;
    FindMatch match() const;

public slots:
    // The text to look for, as the session has it.
    void setFindText(const QString& text);

signals:
    void findRequested(FindStep step, FindMatch match);
    void findTextEdited(const QString& text);
    // A key was typed into the find box (not a modifier alone).
    void keyTyped();

protected:
    void arrange(const Grown& grown) override;

private:
    QLineEdit* m_findText;
    QRadioButton* m_wholeWord;
    QRadioButton* m_anyPart;
    QPushButton* m_findButtons[4];
};
