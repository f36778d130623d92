/*
 * Shows an editable copy of the page at fixed positions, with three buttons handled by one method
 * through their index. The constructor builds and wires the controls and then calls ScreenSetup,
 * which centres the window and pulls font and text from the main window's single access point, not
 * from the parent. Enter in the text is turned into a click on Copy by the event filter.
 */
#include "output/frmTempWindow.h"

#include "app/CenterForm.h"
#include "output/CopyText.h"
#include "platform/DialogFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"
#include "settings/SettingsStore.h"

#include <QKeyEvent>
#include <QPushButton>

frmTempWindow::frmTempWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmTempWindow");
    // The window deletes itself after closing, so it must be made with new and a plain pointer to
    // it would dangle.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle("Temporary Window");
    setFixedSize(Twips::sizeToPixels(7905, 5100));
    markProgramWindow(this);

    txtTempWindow = new TextBox(this);
    txtTempWindow->setObjectName("txtTempWindow");
    txtTempWindow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTempWindow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // words wrap
    placeTwips(txtTempWindow, 0, 0, 7815, 4575);

    const char* const captions[3] = {"Cl&ose", "&Copy", "Select &All"};
    // Indexed like the captions, not from left to right: Copy at 4320, Select All at 5520, Close
    // at 6720. Each is 1095 wide, so 4320 + 1095 + 105 = 5520, and Close ends at 7815, level with
    // the text.
    const int lefts[3] = {6720, 4320, 5520};
    for (int i = 0; i < 3; ++i) {
        cmdTemp[i] = new QPushButton(captions[i], this);
        cmdTemp[i]->setObjectName(QStringLiteral("cmdTemp(%1)").arg(i));
        placeTwips(cmdTemp[i], lefts[i], 4680, 1095, 375);
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(cmdTemp[i], &QPushButton::clicked, this, [this, i] { cmdTemp_Click(i); });
    }
    cmdTemp[1]->setDefault(true);
    txtTempWindow->installEventFilter(this);
    // Esc is the cancel button's key: QDialog's reject() closes the window.
    QWidget::setTabOrder(txtTempWindow, cmdTemp[1]);
    // The Tab key follows the buttons as seen, left to right, not their indexes.
    QWidget::setTabOrder(cmdTemp[1], cmdTemp[2]);
    QWidget::setTabOrder(cmdTemp[2], cmdTemp[0]);

    ScreenSetup();
}

// Calling this again replaces the reader's edits with the current page. Without a main window it
// only centres, and the text stays empty. It uses txtTempWindow, which must exist by then.
void frmTempWindow::ScreenSetup() {
    CenterForm(this);
    frmMain* main = frmMain::instance();
    if (!main)
        return;
    const Preferences& p = main->preferences();
    QFont font(p.fontName);
    font.setBold(p.fontBold != 0);
    font.setPointSize(qMax<int>(1, p.fontSize));
    font.setItalic(p.fontItalic != 0);
    txtTempWindow->setFont(font);
    txtTempWindow->setText(main->txtMain->text());
}

// Enter in the text presses the default button "&Copy", as in every dialog; Ctrl+Enter is the
// line break.
bool frmTempWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTempWindow && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Drops the mark of the number pad, so that its Enter counts as a plain one.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (modifiers == Qt::NoModifier) {
                cmdTemp[1]->click();
                return true;
            }
            if (modifiers == Qt::ControlModifier) {
                txtTempWindow->insertPlainText(QStringLiteral("\n"));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTempWindow::cmdTemp_Click(int index) {
    switch (index) {
    case 0:
        // With delete-on-close the deletion waits for the event loop, so the clicked button still
        // exists while its handler finishes.
        close();
        break;
    case 1:
        CopySelectionToClipboard(*txtTempWindow);
        break;
    case 2:
        txtTempWindow->setFocus();
        txtTempWindow->select(0, int(txtTempWindow->text().size()));
        break;
    default:
        break;
    }
}
