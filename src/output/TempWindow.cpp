/*
 * Shows an editable copy of the page with buttons to copy, select all and close. The constructor
 * does nearly all the work: it makes the controls, wires them, lays them out, sizes and centres
 * the window, and puts the text in last. From then on the buttons and the key filter drive it,
 * with Enter in the text taking the same path as a click on Copy. The page text is handed in once,
 * so a later page change does not reach an open window.
 */
#include "output/TempWindow.h"

#include "output/CopyText.h"
#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/WindowActivation.h"
#include "settings/Preferences.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TempWindow::TempWindow(const QString& pageText, const Preferences& preferences, Ui& ui,
                       QWidget* parent)
    : QDialog(parent), m_ui(ui) {
    setObjectName("frmTempWindow");
    // Closing also deletes the window, so it must be made with new, and whoever keeps a pointer to
    // it needs one that notices the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle(tr("Temporary Window"));
    markProgramWindow(this);

    m_text = new TextBox(this);
    m_text->setObjectName("txtTempWindow");
    m_text->setAccessibleName(tr("Copy of the page"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // words wrap
    m_text->setMinimumSize(Twips::sizeToPixels(7815, 4575));

    auto button = [this](const QString& caption, const QString& name, const QString& accessible) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAccessibleName(accessible);
        // Comes after the caption is set, because the button's width is measured from its caption.
        atLeastTwips(b, 1095, 375);
        return b;
    };
    m_close = button(tr("Cl&ose"), "cmdTemp(0)", tr("Close"));
    m_copy = button(tr("&Copy"), "cmdTemp(1)", tr("Copy"));
    m_selectAll = button(tr("Select &All"), "cmdTemp(2)", tr("Select all"));
    m_copy->setDefault(true);
    // The filter sees a key before the text box does; without it the box could take Enter for
    // itself and the default button would not be pressed.
    m_text->installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_copy, &QPushButton::clicked, this, &TempWindow::copySelection);
    connect(m_selectAll, &QPushButton::clicked, this, &TempWindow::selectAll);

    // The text fills the window above a row of Copy, Select All and Close at the right, 105
    // twips apart and below the text; 90 twips to the right edge, 45 to the bottom.
    const int gap = Twips::toPixelsX(105);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(gap);
    buttons->addStretch();
    for (QPushButton* b : {m_copy, m_selectAll, m_close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    // The parts add up to the design size given below: 7815 + 90 = 7905 twips across, and 4575 +
    // 105 + 375 + 45 = 5100 down.
    layout->setContentsMargins(0, 0, Twips::toPixelsX(90), Twips::toPixelsY(45));
    layout->setSpacing(Twips::toPixelsY(105));
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // Esc is the cancel button's key: QDialog's reject() closes the window.
    QWidget::setTabOrder(m_text, m_copy);
    QWidget::setTabOrder(m_copy, m_selectAll);
    QWidget::setTabOrder(m_selectAll, m_close);

    // Needs the title and the finished layout, since both can widen the window; centring follows
    // because it uses the resulting size.
    fixDialogSizeTwips(this, 7905, 5100);
    CenterForm(this);
    // The preferences' font as it is: a family name keeps its commas.
    QFont font = preferences.font;
    // Qt accepts only point sizes above zero, while a font set in pixels reports -1; such a size
    // becomes 1.
    font.setPointSize(qMax(1, font.pointSize()));
    m_text->setFont(font);
    m_text->setText(pageText);
}

bool TempWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier, which is masked out so that both
        // Enter keys act alike. Other combinations, such as Shift+Enter, go on to the text box.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (modifiers == Qt::NoModifier) {
                m_copy->click();
                return true;
            }
            if (modifiers == Qt::ControlModifier) {
                m_text->insertPlainText(QStringLiteral("\n"));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TempWindow::copySelection() {
    copySelectionToClipboard(m_text->selText(), m_ui);
}

void TempWindow::selectAll() {
    // The click can leave the focus on the button; moving it back lets the reader type or copy in
    // the text at once.
    m_text->setFocus();
    m_text->select(0, int(m_text->text().size()));
}
