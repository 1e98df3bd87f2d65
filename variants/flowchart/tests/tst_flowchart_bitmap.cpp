// At 100 % the window shows the flowchart from the bitmap built into the program, so that the
// first frame needs neither the serif face nor any text layout; at other scales it draws it.
// Either way what the student sees must be the drawing itself, pixel for pixel.
#include "render/page_look.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/flowchart_picture.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <cstdlib>

namespace {

constexpr int Width = 324; // the picture's size on page 1
constexpr int Height = 533;
constexpr int ChannelTolerance = 8; // as for the golden pages

QImage Drawing(int scale = 1)
{
    QImage image(Width * scale, Height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    corvane::flowchart::PaintFlowchart(painter);
    return image;
}

int DifferingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > ChannelTolerance
                || std::abs(qGreen(p) - qGreen(q)) > ChannelTolerance
                || std::abs(qBlue(p) - qBlue(q)) > ChannelTolerance) {
                ++differing;
            }
        }
    }
    return differing;
}

int InkPixels(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return ink;
}

} // namespace

class FlowchartBitmap : public QObject
{
    Q_OBJECT

private slots:
    void pictureAt100IsTheDrawing()
    {
        // No face is registered yet, and the page font setup has no font folder: whatever text
        // the picture shows now comes from its bitmap, not from drawing.
        corvane::ui::TForm1 window(corvane::flowchart::Content);
        auto *picture = window.findChild<QWidget *>(QStringLiteral("Image1"));
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), QSize(Width, Height));
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(Width, Height));

        LoadFontsOnce();
        const QImage drawn = Drawing();
        // Lines, arrowheads and every block text: thousands of dark pixels.
        QVERIFY2(InkPixels(drawn) > 4000, "the drawing came out nearly blank");
        QCOMPARE(DifferingPixels(shown, drawn), 0);
    }

    // At any other scale the bitmap would be blown up; the picture is drawn at full resolution.
    void pictureAtOtherScalesIsDrawn_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("200 %") << 2;
        QTest::newRow("300 %") << 3;
    }

    void pictureAtOtherScalesIsDrawn()
    {
        QFETCH(int, scale);
        LoadFontsOnce();
        corvane::ui::TForm1 window(corvane::flowchart::Content);
        auto *picture = window.findChild<QWidget *>(QStringLiteral("Image1"));
        QVERIFY(picture != nullptr);
        QImage shown(Width * scale, Height * scale, QImage::Format_RGB32);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::black);
        picture->render(&shown);
        QCOMPARE(DifferingPixels(shown, Drawing(scale)), 0);
    }

private:
    static void LoadFontsOnce()
    {
        static const bool loaded = [] {
            corvane::ui::LoadBuiltInFonts();
            return true;
        }();
        Q_UNUSED(loaded);
    }
};

int main(int argc, char *argv[])
{
    // The bitmap is drawn in the page pictures' font setup; the drawing here is made in it too.
    corvane::render::PreparePageRendering();
    QApplication app(argc, argv);
    FlowchartBitmap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flowchart_bitmap.moc"
