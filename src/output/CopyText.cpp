#include "output/CopyText.h"

#include "platform/Ui.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

void copySelectionToClipboard(const QString& selection, Ui& ui) {
    if (selection.size() > 1) {
        QString text = selection;
        // The clipboard speaks the platform's line ends; Qt gives Windows its CR LF back.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    } else {
        ui.message(QCoreApplication::translate("Output", "Please highlight some text first"),
                   MsgIcon::Information);
    }
}
