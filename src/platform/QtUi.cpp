#include "platform/QtUi.h"

#include "platform/ProgramName.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFont>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cstdio>

namespace {

// A message told without a box, in the form of the program's other messages on a terminal.
void writeToStandardError(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s: %s\n", ProgramName.toLocal8Bit().constData(),
                 plain.toLocal8Bit().constData());
    std::fflush(stderr);
}

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// Icons and types in the file dialog from names alone. Qt's own guess reads a file's first
// bytes, and a read in /proc (kmsg) or from a named pipe blocks, and the program with it.
class NameOnlyFileIcons final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info); // folders and the like: no read either
        const QMimeType mime = m_mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase m_mimes;
};

// A file dialog that never reads a file's contents; the overwrite question is the program's own.
std::optional<QString> runFileDialog(QFileDialog::AcceptMode mode, const QString& filter,
                                     const QString& initialFolder, const QString& title) {
    NameOnlyFileIcons icons; // outlives the dialog
    QFileDialog dialog(dialogParent(), title, initialFolderOnThisPlatform(initialFolder),
                       qtFilterFromProgramFilter(filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setIconProvider(&icons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString name = dialog.selectedFiles().value(0);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

namespace {
void setUpBox(QMessageBox& box, const QString& text, MsgIcon icon) {
    box.setWindowTitle(ProgramName);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
}
} // namespace

MsgAnswer QtUi::message(const QString& text, MsgIcon icon, MsgButtons buttons) {
    if (m_unattendedScopes > 0) {
        writeToStandardError(text);
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    // A critical stop ends the program (the book missing or unreadable): a terminal or the
    // session's log keeps why.
    if (icon == MsgIcon::Critical)
        writeToStandardError(text);
    QMessageBox box(dialogParent());
    setUpBox(box, text, icon);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

int QtUi::choose(const QString& text, MsgIcon icon, const QStringList& answers, int defaultAnswer,
                 int escapeAnswer) {
    if (m_unattendedScopes > 0) {
        writeToStandardError(text);
        return defaultAnswer;
    }
    QMessageBox box(dialogParent());
    setUpBox(box, text, icon);
    QList<QPushButton*> buttons;
    for (const QString& answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.value(defaultAnswer));
    // Without an escape button the box takes neither Escape nor its close box.
    if (escapeAnswer >= 0)
        box.setEscapeButton(buttons.value(escapeAnswer));
    box.exec();
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    if (chosen >= 0)
        return chosen;
    // Closed otherwise (the program is ending).
    return escapeAnswer >= 0 ? escapeAnswer : defaultAnswer;
}

std::optional<QString> QtUi::saveAs(const QString& filter, const QString& initialFolder,
                                    const QString& title) {
    return runFileDialog(QFileDialog::AcceptSave, filter, initialFolder, title);
}

std::optional<QString> QtUi::openFile(const QString& filter, const QString& initialFolder,
                                      const QString& title) {
    return runFileDialog(QFileDialog::AcceptOpen, filter, initialFolder, title);
}

std::optional<int> QtUi::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return qMax(1, printer.copyCount());
}

std::optional<FontChoice> QtUi::chooseFont(const FontChoice& initial) {
    QFont font(initial.name);
    font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    // The dialog lists the installed faces only: it starts on the face the text is really
    // drawn in, which a stored name that is missing here, or another name for a face, is
    // drawn with.
    font.setFamily(QFontInfo(font).family());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, dialogParent());
    if (!ok)
        return std::nullopt;
    // What the reader left as it was keeps its stored form.
    FontChoice result = initial;
    if (chosen.family() != font.family())
        result.name = chosen.family();
    if (!qFuzzyCompare(chosen.pointSizeF(), font.pointSizeF()))
        result.size = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    return result;
}

std::optional<QColor> QtUi::chooseColor(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtUi::aboutQt(QWidget* parent) {
    QMessageBox::aboutQt(parent); // titled by Qt, in its own translation
}

void QtUi::beep() {
    QApplication::beep();
}

void QtUi::beginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUi::endBusy() {
    QApplication::restoreOverrideCursor();
}

void QtUi::beginUnattended() {
    ++m_unattendedScopes;
}

void QtUi::endUnattended() {
    --m_unattendedScopes;
}

QString qtFilterFromProgramFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList qtParts;
    for (int i = 0; i < parts.size(); i += 2)
        qtParts << parts[i];
    return qtParts.join(";;");
}

QString initialFolderOnThisPlatform(const QString& folder) {
#ifdef Q_OS_WIN
    return folder;
#else
    if (folder.compare("c:\\", Qt::CaseInsensitive) == 0)
        return QDir::homePath();
    return folder;
#endif
}
