#include "variants/flowchart/flowchart_picture.h"

#include "ui/fonts/built_in_fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace corvane::flowchart {

namespace {

// Every coordinate ends in .5: a 1 px line then covers whole pixels both at 100 % and at
// 200 %, so the antialiased edges come out black instead of two grey rows.
constexpr qreal MidX = 162.5;      // the main column
constexpr qreal YesX = 80.5;       // the column of the "yes" branch
constexpr qreal NoX = 244.5;       // the column of the "no" branch
constexpr qreal LoopBackX = 8.5;   // the loop's way back runs up the left edge
constexpr qreal ExitX = 315.5;     // the way out of the loop runs down the right edge
constexpr qreal JoinY = 372.5;     // where the two branches meet
constexpr qreal LoopBackY = 390.5; // the bottom of the way back
constexpr qreal ExitY = 414.5;     // where the way out turns back to the main column

constexpr qreal LineWidth = 1.0;
constexpr qreal ArrowLength = 8.0;
constexpr qreal ArrowHalfWidth = 4.0;
constexpr int TextPixelSize = 15;
constexpr int MarkPixelSize = 11;
constexpr qreal TextPadding = 10.0; // free space between a text and its block's sides
constexpr qreal Slant = 12.0;       // horizontal lean of the parallelograms
constexpr qreal LoopPoint = 14.0;   // how far the loop header's corners stick out
constexpr qreal MarkGap = 3.0;      // distance of a branch mark from its line and corner

enum class Shape { Data, Terminal, Process, Loop, Decision };

// One block per row. Each centre line is the centre of the answer field that asks for the
// block's line (field top - 49 + 12.5, since the picture stands 49 px below the page top).
struct Block {
    Shape shape;
    const char *text; // UTF-8
    qreal centreX;
    qreal centreY;
    qreal halfHeight;
};

enum BlockIndex { Var, Begin, Zero, For, If, Yes, No, Write, End, BlockCount };

constexpr std::array<Block, BlockCount> Blocks = {{
    {Shape::Data, "var x, i : integer;", MidX, 19.5, 15},
    {Shape::Terminal, "begin", MidX, 91.5, 14},
    {Shape::Process, "x := 0;", MidX, 139.5, 14},
    {Shape::Loop, "for i := 1 to 10 do", MidX, 195.5, 15},
    {Shape::Decision, "i > 5", MidX, 267.5, 24},
    {Shape::Process, "x := x + i", YesX, 339.5, 15},
    {Shape::Process, "x := x \u2013 i;", NoX, 339.5, 15},
    {Shape::Data, "WriteLn (x);", MidX, 457.5, 15},
    // Its field reaches below the picture; centred on the field, the box still ends at 523.5.
    {Shape::Terminal, "end;", MidX, 508.5, 15},
}};

// The built-in serif face holds printable ASCII and the en dash alone (variants/flowchart/
// CMakeLists.txt cuts it so); a block text beyond them would be drawn in some other face.
constexpr bool FlowchartSerifCovers(std::string_view text)
{
    constexpr std::string_view EnDash = "\u2013";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte <= 0x7e) {
            ++i;
        } else if (text.substr(i, EnDash.size()) == EnDash) {
            i += EnDash.size();
        } else {
            return false;
        }
    }
    return true;
}
static_assert(std::all_of(Blocks.begin(), Blocks.end(),
                          [](const Block &block) { return FlowchartSerifCovers(block.text); }),
              "a block text uses a character the built-in serif face does not hold");

QFont MakeFont(const char *family, QFont::StyleHint hint, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    ui::UseLayoutHinting(font);
    return font;
}

// Half the width a block needs so that its text stays clear of the outline.
qreal HalfWidth(const Block &block, const QFontMetricsF &metrics)
{
    const qreal text = metrics.horizontalAdvance(QString::fromUtf8(block.text)) / 2;
    switch (block.shape) {
    case Shape::Data:
        return text + TextPadding + Slant / 2;
    case Shape::Terminal:
        return text + block.halfHeight; // the rounded ends take a half height each
    case Shape::Process:
        return text + TextPadding;
    case Shape::Loop:
        return text + TextPadding / 2 + LoopPoint;
    case Shape::Decision: {
        // The text box fits inside the diamond when w/2a + h/2b <= 1.
        const qreal heightShare = metrics.height() / (2 * block.halfHeight);
        return (text + TextPadding / 2) / (1 - heightShare);
    }
    }
    return text;
}

void DrawOutline(QPainter &painter, const Block &block, const QRectF &box)
{
    const qreal cx = block.centreX;
    const qreal cy = block.centreY;
    switch (block.shape) {
    case Shape::Data:
        painter.drawPolygon(QPolygonF({{box.left() + Slant, box.top()},
                                       box.topRight(),
                                       {box.right() - Slant, box.bottom()},
                                       box.bottomLeft()}));
        break;
    case Shape::Terminal:
        painter.drawRoundedRect(box, block.halfHeight, block.halfHeight);
        break;
    case Shape::Process:
        painter.drawRect(box);
        break;
    case Shape::Loop:
        painter.drawPolygon(QPolygonF({{box.left(), cy},
                                       {box.left() + LoopPoint, box.top()},
                                       {box.right() - LoopPoint, box.top()},
                                       {box.right(), cy},
                                       {box.right() - LoopPoint, box.bottom()},
                                       {box.left() + LoopPoint, box.bottom()}}));
        break;
    case Shape::Decision:
        painter.drawPolygon(
            QPolygonF({{cx, box.top()}, {box.right(), cy}, {cx, box.bottom()}, {box.left(), cy}}));
        break;
    }
}

// A line through the given points, ending in an arrowhead that touches the last point.
void DrawArrow(QPainter &painter, QPolygonF path)
{
    const QPointF tip = path.last();
    const QPointF from = path[path.size() - 2];
    const QLineF last(from, tip);
    const QPointF along = last.unitVector().p2() - last.p1();
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * ArrowLength;
    path.last() = base;
    painter.drawPolyline(path);

    // Filled without an outline: a stroked tip would poke through the block's edge.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(
        QPolygonF({tip, base + across * ArrowHalfWidth, base - across * ArrowHalfWidth}));
    painter.restore();
}

} // namespace

void PaintFlowchart(QPainter &painter)
{
    painter.save();
    painter.fillRect(0, 0, PictureWidth, PictureHeight, Qt::white);

    QPen pen(Qt::black, LineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    // DejaVu Serif is built into the program (LoadBuiltInFonts), so the blocks' widths and
    // texts come out the same on every machine.
    const QFont textFont = MakeFont("DejaVu Serif", QFont::Serif, TextPixelSize);
    const QFontMetricsF metrics(textFont, painter.device());
    painter.setFont(textFont);

    std::array<QRectF, BlockCount> boxes;
    for (int i = 0; i < BlockCount; ++i) {
        const Block &block = Blocks[i];
        const qreal halfWidth = std::ceil(HalfWidth(block, metrics));
        boxes[i] = QRectF(block.centreX - halfWidth, block.centreY - block.halfHeight,
                          2 * halfWidth, 2 * block.halfHeight);
        DrawOutline(painter, block, boxes[i]);
        painter.drawText(boxes[i], Qt::AlignCenter, QString::fromUtf8(block.text));
    }

    const auto topOf = [&](int i) { return QPointF(Blocks[i].centreX, boxes[i].top()); };
    const auto bottomOf = [&](int i) { return QPointF(Blocks[i].centreX, boxes[i].bottom()); };
    const auto leftOf = [&](int i) { return QPointF(boxes[i].left(), Blocks[i].centreY); };
    const auto rightOf = [&](int i) { return QPointF(boxes[i].right(), Blocks[i].centreY); };

    // The straight run from the declarations down into the loop.
    for (int i : {Var, Begin, Zero, For}) {
        DrawArrow(painter, {bottomOf(i), topOf(i + 1)});
    }
    DrawArrow(painter, {leftOf(If), {YesX, Blocks[If].centreY}, topOf(Yes)});
    DrawArrow(painter, {rightOf(If), {NoX, Blocks[If].centreY}, topOf(No)});

    // Both branches meet and go back up the left edge into the loop header.
    painter.drawPolyline(QPolygonF({bottomOf(Yes), {YesX, JoinY}, {NoX, JoinY}, bottomOf(No)}));
    DrawArrow(painter, {{MidX, JoinY},
                        {MidX, LoopBackY},
                        {LoopBackX, LoopBackY},
                        {LoopBackX, Blocks[For].centreY},
                        leftOf(For)});

    // When the loop is done, the way out goes round the branches to the output block.
    DrawArrow(
        painter,
        {rightOf(For), {ExitX, Blocks[For].centreY}, {ExitX, ExitY}, {MidX, ExitY}, topOf(Write)});
    DrawArrow(painter, {bottomOf(Write), topOf(End)});

    // The branch marks sit just above the lines that leave the diamond's corners.
    painter.setFont(MakeFont(ui::TahomaFamily, QFont::SansSerif, MarkPixelSize));
    const qreal markBottom = Blocks[If].centreY - MarkGap;
    painter.drawText(QRectF(YesX, markBottom - 2 * MarkPixelSize, boxes[If].left() - MarkGap - YesX,
                            2 * MarkPixelSize),
                     Qt::AlignRight | Qt::AlignBottom, QString::fromUtf8("ДА"));
    painter.drawText(QRectF(boxes[If].right() + MarkGap, markBottom - 2 * MarkPixelSize,
                            NoX - boxes[If].right() - MarkGap, 2 * MarkPixelSize),
                     Qt::AlignLeft | Qt::AlignBottom, QString::fromUtf8("НЕТ"));
    painter.restore();
}

} // namespace corvane::flowchart
