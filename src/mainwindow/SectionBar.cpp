/*
 * Fills a combo box with titles and turns a choice in it, or a click on the button, into a signal.
 * The list alternates between two states: setWritingTitles() fills it, clearWritingTitles()
 * empties it.
 */
#include "mainwindow/SectionBar.h"

#include "mainwindow/ControlNames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

SectionBar::SectionBar(QWidget* parent)
    : BottomFrame(tr("To Section..."), "famGoTo", 2295, parent) {
    m_writings = named(new QComboBox(this), "cmbGoto");
    m_writings->setAccessibleName(tr("To Section"));
    m_writings->setAccessibleDescription(tr("Goes to the first section of the chosen writing"));
    // activated comes only from the user's own choice, so filling the list or setting its index in
    // code emits no writingChosen.
    connect(m_writings, &QComboBox::activated, this,
            [this] { emit writingChosen(m_writings->currentText()); });
    m_headers = named(new QPushButton(tr("&Headers"), this), "cmdGoTo");
    connect(m_headers, &QPushButton::clicked, this, &SectionBar::headersRequested);
    addControl(m_writings, 2085, 315);
    addControl(m_headers, 2085, 330);
}

QList<QWidget*> SectionBar::tabOrder() const {
    return {m_writings, m_headers};
}

void SectionBar::setWritingTitles(const QStringList& titles) {
    m_writings->setPlaceholderText(QString());
    m_writings->clear();
    m_writings->addItems(titles);
    m_writings->setCurrentIndex(0);
}

void SectionBar::clearWritingTitles() {
    m_writings->clear();
    // A combo box shows its placeholder only while no item is current, which clear() brings about.
    m_writings->setPlaceholderText(tr("(still being filled)"));
}

// The list of writings and the headers button, 60 twips apart.
void SectionBar::arrange(const Grown& grown) {
    QVBoxLayout* column = newColumn(grown, 105, 300, 60);
    add(column, m_writings);
    add(column, m_headers);
    endBox(column);
}
