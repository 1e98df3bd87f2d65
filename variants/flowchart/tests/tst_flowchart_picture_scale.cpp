#include "testing/quiz_checks/quiz_scale_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/block_edge.h"

#include <QTest>

#include <cmath>

using corvane::ui::TForm1;
using namespace corvane::ui::testing;
using namespace corvane::flowchart::testing;

namespace {

constexpr int EdgeSearchFrom = 24; // logical px above a field's centre line
constexpr int EdgeSearchTo = 8;
constexpr int MinEdgePx = 30; // logical px of a block's top edge seen as one straight run
constexpr int ProfilePx = 6;  // device rows either side of the edge that must not be grey

} // namespace

// The picture as the window shows it, grabbed at the display scale of the test process.
class FlowchartPictureAtScale : public QObject
{
    Q_OBJECT

private slots:
    void blockEdgeOneDevicePixelSharp_data()
    {
        // Each row: a field of page 1, and the columns of the picture where the block level
        // with it has a straight top edge (the main column, or the "yes" branch).
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("fromX");
        QTest::addColumn<int>("toX");
        QTest::newRow("x := 0") << "Edit11" << 100 << 224;
        QTest::newRow("for") << "Edit16" << 100 << 224;
        QTest::newRow("yes branch") << "Edit18" << 24 << 150;
        QTest::newRow("WriteLn") << "Edit19" << 100 << 224;
    }

    void blockEdgeOneDevicePixelSharp()
    {
        QFETCH(QString, field);
        QFETCH(int, fromX);
        QFETCH(int, toX);
        // A one pixel line covers whole device pixels at whole-number scales only: the test
        // is registered at those.
        const qreal scale = DisplayScale();
        QVERIFY2(scale == std::floor(scale), "registered at a scale that is no whole number");
        const int s = int(scale);

        TForm1 window(corvane::flowchart::Content);

        window.finishBuilding();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), scale);
        const QWidget *picture = window.findChild<QWidget *>(QStringLiteral("Image1"));
        const QWidget *level = window.findChild<QWidget *>(field);
        QVERIFY(picture != nullptr && level != nullptr);
        const QPoint origin = picture->mapTo(&window, QPoint(0, 0));
        const int centre = level->mapTo(&window, QPoint(0, 0)).y() + level->height() / 2;

        // The block's top edge: the longest fully dark run in a row above its text.
        const Edge edge
            = LongestDarkRun(shot, (centre - EdgeSearchFrom) * s, (centre - EdgeSearchTo) * s,
                             (origin.x() + fromX) * s, (origin.x() + toX) * s);
        QVERIFY2(edge.length >= MinEdgePx * s,
                 qPrintable(QString("longest run %1").arg(edge.length)));
        const QString blur = EdgeBlur(shot, edge, ProfilePx, s);
        QVERIFY2(blur.isEmpty(), qPrintable(blur));
    }
};

const TestProgram corvane::ui::testing::ThisTestProgram{
    .make = [] { return Tests(std::make_unique<FlowchartPictureAtScale>()); },
};

#include "tst_flowchart_picture_scale.moc"
