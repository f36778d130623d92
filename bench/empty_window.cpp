// The anchor of the start-up measures: an empty Qt Widgets window, built with the program's
// flags, that reports its first paint the same way the program does.
//
// With `--one-label` the window holds a single label of text. That is the least any window
// with text pays on top of the empty one: the font configuration, the font database, one face
// and its glyphs. The benchmark prints it beside the start-up rows for reference.
//
// With `--exit` it has an action Ctrl+X that closes it, as the program's File > Exit: once
// painted it prints "exit-key <nanoseconds of CLOCK_MONOTONIC>" and triggers the action, and the
// process ends.
#include "app/FirstPaintReport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
// Triggers the action once the window has been painted.
class TriggerAfterPaint : public QObject {
public:
    explicit TriggerAfterPaint(QAction* action) : QObject(action), m_action(action) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, m_action, [action = m_action] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("exit-key %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                action->trigger();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* m_action;
    bool m_done = false;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (QApplication::arguments().contains(QStringLiteral("--one-label")))
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Orrindel")));
    window.resize(640, 480);
    if (QApplication::arguments().contains(QStringLiteral("--exit"))) {
        auto* exit = new QAction(QStringLiteral("Exit"), &window);
        exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        window.addAction(exit);
        QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
        window.installEventFilter(new TriggerAfterPaint(exit));
        window.show();
        return app.exec();
    }
    window.show();
    reportFirstPaintIfAsked(&window);
    return app.exec();
}
