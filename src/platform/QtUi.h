#pragma once
// The program's messages and common dialogs as Qt shows them. main() makes the one the program
// uses and hands it to the windows.
#include "platform/Ui.h"

class QtUi final : public Ui {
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
    void beep() override;
    void aboutQt(QWidget* parent) override;
    void beginBusy() override;
    void endBusy() override;
    void beginUnattended() override;
    void endUnattended() override;

private:
    int m_unattendedScopes = 0;
};
