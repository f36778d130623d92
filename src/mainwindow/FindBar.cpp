#include "mainwindow/FindBar.h"

#include "mainwindow/ControlNames.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {
bool isModifierOnly(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The find box: Enter finds the next match and is not passed on; every other key typed is told.
class FindBox : public QLineEdit {
public:
    FindBox(QWidget* parent, std::function<void()> enter, std::function<void()> typed)
        : QLineEdit(parent), m_enter(std::move(enter)), m_typed(std::move(typed)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // A modifier pressed on its own is not a key typed into the box: it must not collapse
        // the page's selection, or Ctrl+C from here would have nothing left to copy.
        if (isModifierOnly(event->key()))
            return QLineEdit::keyPressEvent(event);
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter)
            m_enter();
        m_typed();
        if (!enter)
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_enter;
    std::function<void()> m_typed;
};
} // namespace

FindBar::FindBar(QWidget* parent)
    : BottomFrame(tr("Text to look for"), "famTextToLookFor", 3510, parent) {
    m_findText = named(new FindBox(
                           this, [this] { emit findRequested(FindStep::Next, match()); },
                           [this] { emit keyTyped(); }),
                       "txtFind");
    m_findText->setAccessibleName(tr("Text to look for"));
    connect(m_findText, &QLineEdit::textChanged, this, &FindBar::findTextEdited);
    m_wholeWord = named(new QRadioButton(tr("Whole Word"), this), indexed("optFind", 0));
    m_anyPart = named(new QRadioButton(tr("Any Part"), this), indexed("optFind", 1));
    m_anyPart->setChecked(true);
    const QString captions[4] = {tr("&Next"), tr("&Previous"), tr("&First"), tr("&Last")};
    const FindStep steps[4] = {FindStep::Next, FindStep::Previous, FindStep::First, FindStep::Last};
    for (int i = 0; i < 4; ++i) {
        m_findButtons[i] = named(new QPushButton(captions[i], this), indexed("cmdFind", i));
        const FindStep step = steps[i];
        connect(m_findButtons[i], &QPushButton::clicked, this,
                [this, step] { emit findRequested(step, match()); });
    }
    addControl(m_findText, 1695, 315);
    addControl(m_wholeWord, 1560, 225);
    addControl(m_anyPart, 1560, 225);
    for (QPushButton* button : m_findButtons)
        addControl(button, 825, 285);
}

QLineEdit* FindBar::findBox() const {
    return m_findText;
}

QList<QWidget*> FindBar::tabOrder() const {
    return {m_findText,       m_wholeWord,      m_anyPart,       m_findButtons[0],
            m_findButtons[1], m_findButtons[2], m_findButtons[3]};
}

FindMatch FindBar::match() const {
    return m_wholeWord->isChecked() ? FindMatch::WholeWord : FindMatch::AnyPart;
}

void FindBar::setFindText(const QString& text) {
    if (m_findText->text() != text)
        m_findText->setText(text);
}

// The text box with the two options beside it, 90 twips apart, and the four find buttons
// below, 15 apart, their row 765 from the frame's top.
void FindBar::arrange(const Grown& grown) {
    QVBoxLayout* column = newColumn(grown, 105, 300, 15);
    QHBoxLayout* top = newRow(grown, 90);
    add(top, m_findText);
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    add(options, m_wholeWord);
    add(options, m_anyPart);
    add(top, options);
    endBox(top);
    add(column, top);
    QHBoxLayout* buttons = newRow(grown, 15);
    for (QPushButton* button : m_findButtons)
        add(buttons, button);
    endBox(buttons);
    add(column, buttons);
    endBox(column);
}
