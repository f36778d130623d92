#pragma once
// The data control datMain: a caption between first/previous and next/last arrow buttons, over
// the book recordset. At either end it keeps the first or last section current. It is a tab
// stop: with the focus, Left/Up and Right/Down are the previous and next arrows, Home and End
// the first and last.
#include "book/Recordset.h"

#include <QWidget>

class QLabel;
class QToolButton;

class DataControl : public QWidget {
    Q_OBJECT
public:
    DataControl(Recordset& recordset, QWidget* parent = nullptr);

    Recordset& recordset() { return m_recordset; }
    void setCaption(const QString& caption);
    QString caption() const;

    QToolButton* firstButton() const { return m_first; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* lastButton() const { return m_last; }

    // The arrow buttons' actions.
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

signals:
    // A move made by the arrows failed in the engine; the text is the error's description.
    void moveFailed(const QString& description);

private:
    void fitArrows();
    void fitCaption();
    void showFocus(bool focused);

    Recordset& m_recordset;
    QLabel* m_caption;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
};
