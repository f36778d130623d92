#pragma once
// The frame "Query" (famQuery): "&Query" opens the query dialog, "&UnQuery" returns to the whole
// book.
#include "mainwindow/BottomFrame.h"

class QPushButton;

class QueryBar : public BottomFrame {
    Q_OBJECT
public:
    explicit QueryBar(QWidget* parent);

    QList<QWidget*> tabOrder() const;

signals:
    void queryRequested();
    void unQueryRequested();

protected:
    void arrange(const Grown& grown) override;

private:
    QPushButton* m_query;
    QPushButton* m_unQuery;
};
