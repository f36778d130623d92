#pragma once
// A Ui for tests: records every message and dialog, and answers from queues.
#include "platform/Ui.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

struct ShownMessage {
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
};

struct AskedChoice {
    QString text;
    MsgIcon icon;
    QStringList answers;
    int defaultAnswer;
    int escapeAnswer;
};

struct SaveAsCall {
    QString filter, initialFolder, title;
};

struct PrintAnswer {
    int copies = 1;
    QString pdfPath; // the printer writes this PDF file
};

class ScriptedUi : public Ui {
public:
    MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons) override;
    int choose(const QString& text, MsgIcon icon, const QStringList& answers, int defaultAnswer,
               int escapeAnswer) override;
    std::optional<QString> saveAs(const QString& filter, const QString& initialFolder,
                                  const QString& title) override;
    std::optional<QString> openFile(const QString& filter, const QString& initialFolder,
                                    const QString& title) override;
    std::optional<int> choosePrinter(QPrinter& printer) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    void beep() override { ++beeps; }
    void aboutQt(QWidget*) override { ++aboutQtShown; }
    // The real pointer, so that a case can see it is restored.
    void beginBusy() override;
    void endBusy() override;

    void clear();
    QStringList messageTexts() const;

    // What was shown.
    QList<ShownMessage> messages;
    QList<AskedChoice> choices;
    QList<SaveAsCall> saveAsCalls;
    QList<SaveAsCall> openFileCalls;
    QList<FontChoice> fontRequests;
    QList<QColor> colorRequests;
    int printDialogs = 0;
    int beeps = 0;
    int aboutQtShown = 0;

    // Answers; an empty queue answers Ok (Yes for a question), and Cancel for dialogs.
    QQueue<MsgAnswer> answers;
    // The indexes chosen in questions with answers of their own; empty: the default answer.
    QQueue<int> choiceAnswers;
    QQueue<std::optional<QString>> saveAsAnswers;
    QQueue<std::optional<QString>> openFileAnswers;
    QQueue<std::optional<PrintAnswer>> printAnswers;
    QQueue<std::optional<FontChoice>> fontAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    // When set, the font and print dialogs are this Ui's (the real ones, for a case about the
    // dialog itself); the request is still counted. The windows keep the Ui they were given,
    // so a case hands the dialogs on here rather than installing another Ui.
    Ui* realDialogs = nullptr;
    // Runs while a message or a question is shown, before it is answered: what happens while the
    // reader leaves a box open (a signal, another program letting the book go).
    std::function<void(const QString& text)> whileShown;
};
