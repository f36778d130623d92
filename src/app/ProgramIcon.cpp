#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QMap>
#include <QtMath>

namespace {
constexpr int LargestWindowIcon = 64;

// The bitmaps compiled in (not the SVG drawing they come from: Qt draws SVG only with its SVG
// module), by their side in pixels as their names give it ("orrindel-32.png"): knowing the
// sizes reads none of them.
QMap<int, QString> bitmapFiles() {
    const QString prefix = QStringLiteral("orrindel-");
    const QString suffix = QStringLiteral(".png");
    QMap<int, QString> files;
    for (const QString& name : QDir(QStringLiteral(":/icons")).entryList(QDir::Files)) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        bool isNumber = false;
        const int side =
            name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&isNumber);
        if (isNumber && side > 0)
            files.insert(side, QStringLiteral(":/icons/") + name);
    }
    return files;
}

// The icon reads its bitmaps when it is first drawn or asked about, not when a window is given
// it: a window system that shows no icons never has them read. One that asks for the sizes it
// is offered has each of those read alone; anything else (another size, a disabled look) comes
// from all of them, as QIcon picks and scales them.
class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine() : m_files(bitmapFiles()) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        bitmaps().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size asked for is in device pixels already.
        if (isOwnBitmap(size, mode, state))
            return bitmap(size.width());
        return bitmaps().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (isOwnBitmap(size, mode, state))
            return size;
        return bitmaps().actualSize(size, mode, state);
    }
    // What a window system is offered for a window's own icon (X11 sends every size offered
    // to the window manager, for each window): the sizes up to 64 pixels at the screen's
    // scale. A launcher or task bar that wants a larger one takes the installed theme icon; a
    // larger one is still drawn from its own bitmap wherever it is painted.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
        const int largest = qCeil(LargestWindowIcon * scale);
        QList<QSize> sizes;
        for (const int side : m_files.keys())
            if (side <= largest)
                sizes << QSize(side, side);
        return sizes;
    }
    bool isNull() override { return m_files.isEmpty(); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    bool isOwnBitmap(const QSize& size, QIcon::Mode mode, QIcon::State state) const {
        return mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height() &&
               m_files.contains(size.width());
    }
    QPixmap bitmap(int side) {
        auto kept = m_read.constFind(side);
        if (kept == m_read.constEnd()) {
            // The format named and no other guessed, so that no image plugin is loaded to be
            // asked whether it reads the file.
            QImageReader reader(m_files.value(side), "png");
            reader.setAutoDetectImageFormat(false);
            kept = m_read.insert(side, QPixmap::fromImageReader(&reader));
        }
        return *kept;
    }
    const QIcon& bitmaps() {
        if (m_bitmaps.isNull())
            for (const QString& file : m_files)
                m_bitmaps.addFile(file);
        return m_bitmaps;
    }

    QMap<int, QString> m_files;
    QHash<int, QPixmap> m_read;
    QIcon m_bitmaps;
};
} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}
