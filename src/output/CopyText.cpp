#include "output/CopyText.h"

#include "platform/TextBox.h"
#include "platform/Ui.h"

#include <QClipboard>
#include <QGuiApplication>

void CopySelectionToClipboard(const TextBox& box) {
    if (box.selLength() > 1) {
        QString text = box.selText();
        // The clipboard speaks the platform's line ends; Qt gives Windows its CR LF back.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    } else {
        ui().message(QStringLiteral("Please highlight some text first"), MsgIcon::Information);
    }
}
