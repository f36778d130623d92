/*
 * Builds two buttons whose clicks leave as the signals queryRequested and unQueryRequested, so the
 * bar itself changes nothing in the book. The constructor sizes the buttons, and arrange() stacks
 * them.
 */
#include "mainwindow/QueryBar.h"

#include "mainwindow/ControlNames.h"

#include <QBoxLayout>
#include <QPushButton>

QueryBar::QueryBar(QWidget* parent) : BottomFrame(tr("Query"), "famQuery", 1110, parent) {
    m_query = named(new QPushButton(tr("&Query"), this), indexed("cmdQuery", 0));
    m_unQuery = named(new QPushButton(tr("&UnQuery"), this), indexed("cmdQuery", 1));
    connect(m_query, &QPushButton::clicked, this, &QueryBar::queryRequested);
    connect(m_unQuery, &QPushButton::clicked, this, &QueryBar::unQueryRequested);
    addControl(m_query, 900, 330);
    addControl(m_unQuery, 900, 330);
}

QList<QWidget*> QueryBar::tabOrder() const {
    return {m_query, m_unQuery};
}

// The two buttons, 45 twips apart.
void QueryBar::arrange(const Grown& grown) {
    // newColumn() has to come first, as add() and endBox() work on the column it returns.
    QVBoxLayout* column = newColumn(grown, 105, 300, 45);
    add(column, m_query);
    add(column, m_unQuery);
    endBox(column);
}
