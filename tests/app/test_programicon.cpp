// The window icon is compiled into the program, at the sizes window systems ask for.
#include "app/ProgramIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void offeredSizesReadAlone(); // first: once an image is read the usual way, plugins stay
    void drawnAtEverySize();
    void drawnForHighDensityScreens();
    void paintedIntoARectangle();
};

// A window system asks for each size it is offered (X11 with every window, the splash first):
// those bitmaps are read alone, in the one format they have, and no image plugin is loaded to
// be asked whether it reads them.
void ProgramIconTest::offeredSizesReadAlone() {
    const QIcon icon = programIcon();
    for (const QSize& size : icon.availableSizes()) {
        QCOMPARE(icon.actualSize(size), size);
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/imageformats/"));
}

// Every size is drawn from a bitmap of its own; a window system is offered the small ones only
// (X11 sends each size offered to the window manager with every window).
void ProgramIconTest::drawnAtEverySize() {
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        // Transparent corners around an opaque book, not an empty or a missing picture.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
    }
}

// A pixmap for a screen of two device pixels per pixel is the bitmap of twice the size, not one
// scaled twice.
void ProgramIconTest::drawnForHighDensityScreens() {
    const QPixmap pixmap = programIcon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(pixmap.size(), QSize(64, 64));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(32, 32)), 255);
}

void ProgramIconTest::paintedIntoARectangle() {
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        programIcon().paint(&painter, image.rect());
    }
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(24, 24)), 255);
}

QTEST_MAIN(ProgramIconTest)
#include "test_programicon.moc"
