#pragma once
// The frame "To Section..." (famGoTo): the list of the book's writings, which goes to the first
// section of the one chosen, and "&Headers", which opens the headers index. The list is filled
// when the writings' titles are known; until then it says that it is still being filled.
#include "mainwindow/BottomFrame.h"

class QComboBox;
class QPushButton;

class SectionBar : public BottomFrame {
    Q_OBJECT
public:
    explicit SectionBar(QWidget* parent);

    QList<QWidget*> tabOrder() const;

public slots:
    // The writings' titles, the first one shown.
    void setWritingTitles(const QStringList& titles);
    // The list is emptied and says that it is still being filled, until the titles come.
    void clearWritingTitles();

signals:
    // The reader chose the writing with this title.
    void writingChosen(const QString& title);
    void headersRequested();

protected:
    void arrange(const Grown& grown) override;

private:
    QComboBox* m_writings;
    QPushButton* m_headers;
};
