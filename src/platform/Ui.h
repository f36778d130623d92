#pragma once
// Every message box and common dialog of the program goes through Ui, so tests can script them.
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QPrinter;
class QWidget;

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// The font fields the program edits; size in points (the dialog may give a fraction).
struct FontChoice {
    QString name;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

class Ui {
public:
    virtual ~Ui() = default;
    // Title is always the program's title.
    virtual MsgAnswer message(const QString& text, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // A question whose answers are worded for it, one button each in the order given. Returns
    // the index of the answer chosen. Return gives `defaultAnswer`, as does an end with nobody
    // there to answer; Escape and the close box give `escapeAnswer`, or do nothing when it is -1.
    // A Ui that shows no boxes (a benchmark's) answers with the default.
    virtual int choose(const QString& text, MsgIcon icon, const QStringList& answers,
                       int defaultAnswer, int escapeAnswer = -1) {
        Q_UNUSED(text)
        Q_UNUSED(icon)
        Q_UNUSED(answers)
        Q_UNUSED(escapeAnswer)
        return defaultAnswer;
    }
    // Save-as: filter in the program's "Description (*.ext)|*.ext" form. Empty optional on Cancel.
    virtual std::optional<QString> saveAs(const QString& filter, const QString& initialFolder,
                                          const QString& title) = 0;
    // Open: an existing file, the filter as for saveAs. Empty optional on Cancel.
    virtual std::optional<QString> openFile(const QString& filter, const QString& initialFolder,
                                            const QString& title) = 0;
    // Print dialog on the given printer; on OK the printer is set up and the number of copies
    // the reader chose is returned. Empty optional on Cancel.
    virtual std::optional<int> choosePrinter(QPrinter& printer) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual void beep() = 0;
    // Qt's own About box (its version and licence), over the given window.
    virtual void aboutQt(QWidget* parent) { (void)parent; }
    // The hourglass pointer for the whole screen, shown while work runs; calls nest.
    virtual void beginBusy() {}
    virtual void endBusy() {}
    // Between these, nobody may be there to answer (see UnattendedMessages); calls nest.
    virtual void beginUnattended() {}
    virtual void endUnattended() {}
};

// Shows the hourglass pointer while a scope runs; every path restores it.
class BusyPointer {
public:
    explicit BusyPointer(Ui& ui) : m_ui(ui) { m_ui.beginBusy(); }
    ~BusyPointer() { m_ui.endBusy(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& m_ui;
};

// While one lives, the Qt Ui writes its messages to standard error and answers each with its
// default button: the program is ending without its reader (a signal, the session's end, the
// display gone), and a box that nobody answers would hold that end up.
class UnattendedMessages {
public:
    explicit UnattendedMessages(Ui& ui) : m_ui(ui) { m_ui.beginUnattended(); }
    ~UnattendedMessages() { m_ui.endUnattended(); }
    UnattendedMessages(const UnattendedMessages&) = delete;
    UnattendedMessages& operator=(const UnattendedMessages&) = delete;

private:
    Ui& m_ui;
};

// Maps the program's filter form "Text File (*.txt)|*.txt" to Qt's "Text File (*.txt)".
QString qtFilterFromProgramFilter(const QString& filter);
// The initial folder "c:\" means the user's home folder where there is no drive C.
QString initialFolderOnThisPlatform(const QString& folder);
