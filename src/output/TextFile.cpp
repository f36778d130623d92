#include "output/TextFile.h"

#include "platform/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

bool writeTextFile(const QString& path, const QByteArray& bytes, Ui& ui) {
    // QSaveFile writes beside the target and renames at commit, so a failed write never leaves
    // a half-written file in place of the old one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    const QString reason = file.errorString();
    file.cancelWriting();
    ui.message(QCoreApplication::translate("Output", "Could not save %1:\r\n\r\n%2")
                   .arg(QDir::toNativeSeparators(path), reason),
               MsgIcon::Exclamation);
    return false;
}
