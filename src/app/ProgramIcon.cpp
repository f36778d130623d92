#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIconEngine>
#include <QtMath>

namespace {
constexpr int LargestWindowIcon = 64;

QIcon readBitmaps() {
    // Bitmaps, not the SVG drawing they come from: Qt draws SVG only with its SVG module.
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({"orrindel-*.png"}))
        icon.addFile(QStringLiteral(":/icons/") + file);
    return icon;
}

// The icon reads its bitmaps when it is first drawn or asked about, not when a window is given
// it: a window system that shows no icons never has them read.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        bitmaps().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size asked for is in device pixels already.
        return bitmaps().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return bitmaps().actualSize(size, mode, state);
    }
    // What a window system is offered for a window's own icon (X11 sends every size offered
    // to the window manager, for each window): the sizes up to 64 pixels at the screen's
    // scale. A launcher or task bar that wants a larger one takes the installed theme icon; a
    // larger one is still drawn from its own bitmap wherever it is painted.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
        const int largest = qCeil(LargestWindowIcon * scale);
        QList<QSize> sizes;
        for (const QSize& size : bitmaps().availableSizes(mode, state))
            if (size.width() <= largest && size.height() <= largest)
                sizes << size;
        return sizes;
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    const QIcon& bitmaps() {
        if (m_bitmaps.isNull())
            m_bitmaps = readBitmaps();
        return m_bitmaps;
    }

    QIcon m_bitmaps;
};
} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}
