/*
 * Stands in for the dialogs during tests: a call is recorded first, and then answered from the
 * queue for its kind. Tests fill the queues before the program asks and read the records
 * afterwards. An empty queue means the default answer for a message or choice and a cancelled
 * dialog for the rest. Font and print requests can be handed to another Ui instead.
 */
#include "ScriptedUi.h"

#include <QApplication>
#include <QPrinter>

MsgAnswer ScriptedUi::message(const QString& text, MsgIcon icon, MsgButtons buttons) {
    messages.append({text, icon, buttons});
    // Runs after the record is made and before the queue is read, so the callback can inspect the
    // message or queue its answer.
    if (whileShown)
        whileShown(text);
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

int ScriptedUi::choose(const QString& text, MsgIcon icon, const QStringList& answers,
                       int defaultAnswer, int escapeAnswer) {
    choices.append({text, icon, answers, defaultAnswer, escapeAnswer});
    if (whileShown)
        whileShown(text);
    return choiceAnswers.isEmpty() ? defaultAnswer : choiceAnswers.dequeue();
}

std::optional<QString> ScriptedUi::saveAs(const QString& filter, const QString& initialFolder,
                                          const QString& title) {
    saveAsCalls.append({filter, initialFolder, title});
    return saveAsAnswers.isEmpty() ? std::nullopt : saveAsAnswers.dequeue();
}

std::optional<QString> ScriptedUi::openFile(const QString& filter, const QString& initialFolder,
                                            const QString& title) {
    openFileCalls.append({filter, initialFolder, title});
    return openFileAnswers.isEmpty() ? std::nullopt : openFileAnswers.dequeue();
}

std::optional<int> ScriptedUi::choosePrinter(QPrinter& printer) {
    ++printDialogs;
    if (realDialogs)
        return realDialogs->choosePrinter(printer);
    if (printAnswers.isEmpty())
        return std::nullopt;
    const std::optional<PrintAnswer> answer = printAnswers.dequeue();
    if (!answer)
        return std::nullopt;
    // Output goes to a PDF file, so the case needs no printer. The copy count is only returned,
    // not set on the printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->pdfPath);
    return answer->copies;
}

std::optional<FontChoice> ScriptedUi::chooseFont(const FontChoice& initial) {
    fontRequests.append(initial);
    if (realDialogs)
        return realDialogs->chooseFont(initial);
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}

std::optional<QColor> ScriptedUi::chooseColor(const QColor& initial) {
    colorRequests.append(initial);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

void ScriptedUi::clear() {
    messages.clear();
    choices.clear();
    saveAsCalls.clear();
    openFileCalls.clear();
    fontRequests.clear();
    colorRequests.clear();
    printDialogs = 0;
    beeps = 0;
    aboutQtShown = 0;
    answers.clear();
    choiceAnswers.clear();
    saveAsAnswers.clear();
    openFileAnswers.clear();
    printAnswers.clear();
    fontAnswers.clear();
    colorAnswers.clear();
    // The hooks are dropped too, or the next case would still call into the previous one's
    // objects.
    realDialogs = nullptr;
    whileShown = nullptr;
}

QStringList ScriptedUi::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages)
        texts << m.text;
    return texts;
}

// Qt keeps override cursors on a stack, so each beginBusy needs its own endBusy before the earlier
// pointer returns; clear() does not undo one.
void ScriptedUi::beginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ScriptedUi::endBusy() {
    QApplication::restoreOverrideCursor();
}
