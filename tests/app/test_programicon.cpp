// The window icon is compiled into the program, at the sizes window systems ask for.
#include "app/ProgramIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAtEverySize();
    void drawnForHighDensityScreens();
    void paintedIntoARectangle();
};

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
