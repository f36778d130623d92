#include "ProgramWindows.h"

#include "app/StartProgram.h"
#include "mainwindow/MainWindow.h"
#include "platform/Ui.h"
#include "search/HeadersWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QListWidget>

#include <cstdio>
#include <stdexcept>

namespace {
// Answers every message (and says what it was), cancels every dialog.
class QuietUi : public Ui {
public:
    MsgAnswer message(const QString& text, MsgIcon, MsgButtons buttons) override {
        std::fprintf(stderr, "  (message: %s)\n", qPrintable(QString(text).replace("\r\n", " ")));
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    std::optional<QString> saveAs(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<int> choosePrinter(QPrinter&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    void beep() override {}
};

class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};
} // namespace

struct ProgramWindows::Impl {
    QuietUi quiet;
    std::unique_ptr<MainWindow> main;
};

ProgramWindows::ProgramWindows(const QString& book) : d(std::make_unique<Impl>()) {
    d->main = StartProgram(d->quiet, book);
    if (!d->main)
        throw std::runtime_error("the program did not start on " + book.toStdString());
    QApplication::processEvents();
}

ProgramWindows::~ProgramWindows() {
    d->main.reset();
    QApplication::processEvents();
}

BookDatabase& ProgramWindows::database() {
    return *d->main->database();
}

void ProgramWindows::goToFirstSection() {
    d->main->book().moveFirst();
    QApplication::processEvents(); // the page is drawn
}

void ProgramWindows::openHeadersUntilPainted() {
    // View > "&Headers Index...", as the reader opens it.
    d->main->findChild<QAction*>("mnuView(1)")->trigger();
    HeadersWindow* headers = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<HeadersWindow*>(window); found && found->isVisible())
            headers = found;
    auto* list = headers ? headers->findChild<QListWidget*>("lstAll") : nullptr;
    if (!list)
        throw std::runtime_error("the headers index did not open");
    PaintSeen paint;
    list->viewport()->installEventFilter(&paint);
    while (!paint.seen)
        QApplication::processEvents();
    list->viewport()->removeEventFilter(&paint);
    headers->close();
}
