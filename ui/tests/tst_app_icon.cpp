// The icon as the programs get it: the bitmaps the build renders, and AppIcon(), which makes
// the icon of their pixels built into the program.

#include "ui/startup/app_icon.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// The sizes every platform's icon slots are filled from.
constexpr int RequiredSizes[] = {16, 32, 48, 64, 96, 128};

// The drawing is laid out on a 128-unit grid.
constexpr int GridUnits = 128;

QString BitmapPath(int pixels)
{
    return QStringLiteral(CORVANE_ICON_DIR "/corvane-%1.png").arg(pixels);
}

QRgb PixelAt(const QImage &image, int gridX, int gridY)
{
    return image.pixel(gridX * image.width() / GridUnits, gridY * image.height() / GridUnits);
}

void AddSizeRows()
{
    QTest::addColumn<int>("pixels");
    for (const int pixels : RequiredSizes) {
        QTest::addRow("%dpx", pixels) << pixels;
    }
}

} // namespace

class TestAppIcon : public QObject
{
    Q_OBJECT

private slots:
    void bitmapIsRenderedWithAlpha_data() { AddSizeRows(); }
    void bitmapIsRenderedWithAlpha();
    void bitmapShowsPaperAndPencil_data() { AddSizeRows(); }
    void bitmapShowsPaperAndPencil();
    void iconUsesTheBitmapOfEachSize_data() { AddSizeRows(); }
    void iconUsesTheBitmapOfEachSize();
};

void TestAppIcon::bitmapIsRenderedWithAlpha()
{
    QFETCH(int, pixels);
    const QImage image(BitmapPath(pixels));
    QVERIFY2(!image.isNull(), qPrintable(BitmapPath(pixels)));
    QCOMPARE(image.size(), QSize(pixels, pixels));
    QVERIFY(image.hasAlphaChannel());

    // The sheet stands clear of the edges, so the corners show the desktop behind the icon.
    const int last = pixels - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        QVERIFY2(qAlpha(image.pixel(corner)) == 0,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
}

void TestAppIcon::bitmapShowsPaperAndPencil()
{
    QFETCH(int, pixels);
    const QImage image = QImage(BitmapPath(pixels)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());

    // Upper left of the sheet, away from the pencil: opaque white paper.
    const QColor paper = QColor::fromRgba(PixelAt(image, 48, 32));
    QCOMPARE(paper.alpha(), 255);
    QVERIFY2(paper.lightness() > 240, qPrintable(paper.name()));

    // Middle of the pencil's body: opaque yellow.
    const QColor body = QColor::fromRgba(PixelAt(image, 78, 74));
    QCOMPARE(body.alpha(), 255);
    QVERIFY2(body.red() > 200 && body.green() > 150 && body.blue() < 100, qPrintable(body.name()));

    // Left of the sheet, level with the paper: nothing drawn.
    QCOMPARE(qAlpha(PixelAt(image, 8, 64)), 0);
}

void TestAppIcon::iconUsesTheBitmapOfEachSize()
{
    QFETCH(int, pixels);
    const QIcon icon = corvane::ui::AppIcon();
    QVERIFY(icon.availableSizes().contains(QSize(pixels, pixels)));

    // The bitmap drawn for this size itself, not another size scaled to it.
    const QImage shown = icon.pixmap(QSize(pixels, pixels), 1.0).toImage();
    const QImage expected = QImage(BitmapPath(pixels)).convertToFormat(shown.format());
    QCOMPARE(shown.size(), QSize(pixels, pixels));
    QVERIFY(shown == expected);
}

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
