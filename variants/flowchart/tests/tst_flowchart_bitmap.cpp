// At 100 % the window shows the flowchart from the bitmap built into the program, so that the
// first frame needs neither the serif face nor any text layout; at other scales it draws it.
// Either way what the student sees must be the drawing itself, pixel for pixel.
#include "testing/pictures/page_look.h"
#include "testing/pictures/pixels.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/drawn_flowchart.h"

#include <QApplication>
#include <QTest>

using corvane::flowchart::testing::DrawnFlowchart;
using corvane::ui::testing::DifferingPixels;
using corvane::ui::testing::InkPixels;

namespace {

constexpr int Width = 324; // the picture's size on page 1
constexpr int Height = 533;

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
        const QImage drawn = DrawnFlowchart();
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
        QCOMPARE(DifferingPixels(shown, DrawnFlowchart(scale)), 0);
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
