#include "testing/pictures/pixels.h"
#include "ui/fonts/built_in_fonts.h"
#include "variants/flowchart/flowchart_picture.h"
#include "variants/flowchart/tests/block_edge.h"
#include "variants/flowchart/tests/drawn_flowchart.h"

#include <QImage>
#include <QTest>

#include <vector>

using corvane::flowchart::PictureHeight;
using corvane::flowchart::PictureWidth;
using namespace corvane::flowchart::testing;

namespace {

// Page 1 puts the picture at (40, 49) and its answer fields at a height of 25, so a field's
// centre line lies at this height in the picture. The tests work from the field tops alone.
constexpr int PictureTop = 49;
constexpr int FieldHeight = 25;
constexpr int VarField = 56;
constexpr int BeginField = 128;
constexpr int ZeroField = 176;
constexpr int ForField = 232;
constexpr int IfField = 304;
constexpr int BranchField = 376;
constexpr int WriteField = 494;
constexpr int EndField = 545;

constexpr int DarkGrey = 128;         // below this a pixel counts as ink
constexpr int BandHalf = 8;           // a block's text lies within this distance of its centre line
constexpr int MinInkPerHalfBand = 25; // a thin line across a half band gives at most 8
constexpr int SideStrip = 24;         // width of the strips along the left and right edges

qreal CentreOf(int fieldTop)
{
    return fieldTop - PictureTop + FieldHeight / 2.0;
}

const QImage &Picture(int scale)
{
    static const QImage single = DrawnFlowchart(1);
    static const QImage doubled = DrawnFlowchart(2);
    return scale == 1 ? single : doubled;
}

int GreyAt(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

// Dark pixels in a rectangle given in picture coordinates.
int InkIn(const QImage &image, qreal left, qreal top, qreal right, qreal bottom)
{
    const int scale = int(image.devicePixelRatio());
    const QPoint from(int(left * scale), int(top * scale));
    const QPoint to(int(right * scale), int(bottom * scale));
    return corvane::ui::testing::InkPixels(image, QRect(from, to - QPoint(1, 1)));
}

struct Run {
    int start;
    int length;
};

// The stretches of neighbouring pixels darker than `limit` along one device pixel row.
std::vector<Run> RunsInRow(const QImage &image, int y, int fromX, int toX, int limit)
{
    std::vector<Run> runs;
    for (int x = fromX; x < toX; ++x) {
        if (GreyAt(image, x, y) >= limit) {
            continue;
        }
        if (!runs.empty() && runs.back().start + runs.back().length == x) {
            ++runs.back().length;
        } else {
            runs.push_back({x, 1});
        }
    }
    return runs;
}

} // namespace

class TestFlowchartPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { corvane::ui::LoadBuiltInFonts(); }
    void blockLevelWithField_data();
    void blockLevelWithField();
    void onlyThinLinesBetweenBlocks_data();
    void onlyThinLinesBetweenBlocks();
    void loopLinesAlongEdges_data();
    void loopLinesAlongEdges();
    void horizontalEdgesSharpAtDoubleScale_data();
    void horizontalEdgesSharpAtDoubleScale();
    void paintsItsOwnBackground();
};

void TestFlowchartPicture::blockLevelWithField_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("fieldTop");
    QTest::addColumn<int>("fromX");
    QTest::addColumn<int>("toX");

    struct Row {
        const char *name;
        int fieldTop;
        int fromX;
        int toX;
    };
    // The main column keeps clear of the edge lines; the branch blocks stand left and right.
    const Row rows[] = {
        {"var", VarField, 100, 224},          {"begin", BeginField, 100, 224},
        {"x := 0", ZeroField, 100, 224},      {"for", ForField, 100, 224},
        {"i > 5", IfField, 100, 224},         {"yes branch", BranchField, 24, 150},
        {"no branch", BranchField, 174, 300}, {"WriteLn", WriteField, 100, 224},
        {"end", EndField, 100, 224},
    };
    for (int scale : {1, 2}) {
        for (const Row &row : rows) {
            QTest::addRow("%s @%dx", row.name, scale)
                << scale << row.fieldTop << row.fromX << row.toX;
        }
    }
}

void TestFlowchartPicture::blockLevelWithField()
{
    QFETCH(int, scale);
    QFETCH(int, fieldTop);
    QFETCH(int, fromX);
    QFETCH(int, toX);

    // Text centred on the field's line inks both the half band above it and the one below.
    const QImage &image = Picture(scale);
    const qreal centre = CentreOf(fieldTop);
    const int minInk = MinInkPerHalfBand * scale * scale;
    const int above = InkIn(image, fromX, centre - BandHalf, toX, centre);
    const int below = InkIn(image, fromX, centre, toX, centre + BandHalf);
    QVERIFY2(above >= minInk, qPrintable(QString("ink above the line: %1").arg(above)));
    QVERIFY2(below >= minInk, qPrintable(QString("ink below the line: %1").arg(below)));
}

void TestFlowchartPicture::onlyThinLinesBetweenBlocks_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("upperField");
    QTest::addColumn<int>("lowerField");
    QTest::addColumn<int>("lines");

    struct Row {
        const char *name;
        int upperField;
        int lowerField;
        int lines; // the arrow in the middle, plus the loop's lines along the edges
    };
    const Row rows[] = {
        {"var to begin", VarField, BeginField, 1},
        {"begin to x := 0", BeginField, ZeroField, 1},
        {"x := 0 to for", ZeroField, ForField, 1},
        {"for to i > 5", ForField, IfField, 3},
        {"i > 5 to branches", IfField, BranchField, 4},
        {"branches to WriteLn", BranchField, WriteField, 1},
        {"WriteLn to end", WriteField, EndField, 1},
    };
    for (int scale : {1, 2}) {
        for (const Row &row : rows) {
            QTest::addRow("%s @%dx", row.name, scale)
                << scale << row.upperField << row.lowerField << row.lines;
        }
    }
}

void TestFlowchartPicture::onlyThinLinesBetweenBlocks()
{
    QFETCH(int, scale);
    QFETCH(int, upperField);
    QFETCH(int, lowerField);
    QFETCH(int, lines);

    const QImage &image = Picture(scale);
    const qreal middle = (CentreOf(upperField) + CentreOf(lowerField)) / 2;
    const auto runs = RunsInRow(image, int(middle * scale), 0, image.width(), DarkGrey);
    QCOMPARE(int(runs.size()), lines);
    for (const Run &run : runs) {
        QVERIFY2(run.length <= 2 * scale,
                 qPrintable(QString("%1 px wide at x %2").arg(run.length).arg(run.start / scale)));
    }
}

void TestFlowchartPicture::loopLinesAlongEdges_data()
{
    QTest::addColumn<bool>("rightEdge");
    QTest::addColumn<qreal>("fromY");
    QTest::addColumn<qreal>("toY");
    QTest::addColumn<bool>("lineThere");

    // Both lines leave the loop header's row and run down past the branch blocks; the way
    // back turns in above the output block, the way out reaches down nearly to it.
    const qreal loopRow = CentreOf(ForField);
    const qreal belowBranches = CentreOf(BranchField) + 20;
    const qreal aboveOutput = CentreOf(WriteField) - 20;
    QTest::newRow("loop back up the left edge") << false << loopRow + 4 << belowBranches << true;
    QTest::newRow("left edge clear above the loop") << false << 0.0 << loopRow - 4 << false;
    QTest::newRow("left edge clear near the output")
        << false << aboveOutput << qreal(PictureHeight) << false;
    QTest::newRow("way out down the right edge") << true << loopRow + 4 << belowBranches << true;
    QTest::newRow("right edge clear above the loop") << true << 0.0 << loopRow - 4 << false;
    QTest::newRow("right edge clear near the output")
        << true << aboveOutput << qreal(PictureHeight) << false;
}

void TestFlowchartPicture::loopLinesAlongEdges()
{
    QFETCH(bool, rightEdge);
    QFETCH(qreal, fromY);
    QFETCH(qreal, toY);
    QFETCH(bool, lineThere);

    const QImage &image = Picture(1);
    const int fromX = rightEdge ? PictureWidth - SideStrip : 0;
    for (int y = int(fromY); y < int(toY); ++y) {
        const bool inked = InkIn(image, fromX, y, fromX + SideStrip, y + 1) > 0;
        QVERIFY2(inked == lineThere, qPrintable(QString("row %1").arg(y)));
    }
}

void TestFlowchartPicture::horizontalEdgesSharpAtDoubleScale_data()
{
    QTest::addColumn<int>("fieldTop");
    QTest::addColumn<int>("fromX");
    QTest::addColumn<int>("toX");

    QTest::newRow("x := 0 top edge") << ZeroField << 100 << 224;
    QTest::newRow("for top edge") << ForField << 100 << 224;
    QTest::newRow("yes branch top edge") << BranchField << 24 << 150;
    QTest::newRow("WriteLn top edge") << WriteField << 100 << 224;
}

void TestFlowchartPicture::horizontalEdgesSharpAtDoubleScale()
{
    QFETCH(int, fieldTop);
    QFETCH(int, fromX);
    QFETCH(int, toX);

    // The block's top edge: the longest fully dark run in a row above its text.
    constexpr int Scale = 2;
    constexpr int MinEdge = 30 * Scale;
    constexpr int Profile = 6; // device rows either side of the edge that must not be grey
    const QImage &image = Picture(Scale);
    const qreal centre = CentreOf(fieldTop);
    const Edge edge = LongestDarkRun(image, int((centre - 24) * Scale),
                                     int((centre - BandHalf) * Scale), fromX * Scale, toX * Scale);
    QVERIFY2(edge.length >= MinEdge, qPrintable(QString("longest run %1").arg(edge.length)));
    const QString blur = EdgeBlur(image, edge, Profile, Scale);
    QVERIFY2(blur.isEmpty(), qPrintable(blur));
}

void TestFlowchartPicture::paintsItsOwnBackground()
{
    // The picture's widget does not clear itself before painting.
    const QImage image = DrawnFlowchart(1, Qt::darkGray);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(PictureWidth - 1, 0), QPoint(0, PictureHeight - 1),
          QPoint(PictureWidth - 1, PictureHeight - 1)}) {
        QCOMPARE(image.pixel(corner), QColor(Qt::white).rgb());
    }
}

QTEST_MAIN(TestFlowchartPicture)
#include "tst_flowchart_picture.moc"
