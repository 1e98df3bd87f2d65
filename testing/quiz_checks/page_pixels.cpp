#include "testing/quiz_checks/page_pixels.h"

#include "testing/pictures/pixels.h"
#include "ui/window/unit1.h"

#include <QApplication>
#include <QHash>
#include <QTabWidget>

#include <cstdlib>

namespace corvane::ui::testing {
namespace {

constexpr int InkContrast = 48; // a channel this far from the background is ink
// Around a spot's box, clear of its neighbours: the next field along a row, the next line of
// a wrapped text.
constexpr int SearchMarginX = 6;
constexpr int SearchMarginY = 3;
constexpr int PlaceTolerancePx = 3;
constexpr int MinTextPixels = 20;
constexpr double UnderlineShare = 0.9; // of the text's width, in one unbroken run

int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QRgb MostCommon(const QHash<QRgb, int> &counts)
{
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

QString Where(const TextSpot &spot)
{
    return QStringLiteral("%1 (%2 at %3,%4)")
        .arg(spot.name, spot.parent)
        .arg(spot.box.left())
        .arg(spot.box.top());
}

} // namespace

bool SameColour(const QColor &a, const QColor &b)
{
    return SamePixel(a.rgb(), b.rgb());
}

QString Describe(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QImage GrabShowing(TForm1 &window, const QString &parent)
{
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->objectName() == parent) {
            pages->setCurrentIndex(i);
        }
    }
    QApplication::processEvents();
    QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Q_ASSERT(shot.devicePixelRatio() == 1.0);
    return shot;
}

QRect WindowBox(const TForm1 &window, const TextSpot &spot)
{
    const auto *parent = window.findChild<const QWidget *>(spot.parent);
    Q_ASSERT(parent != nullptr);
    return spot.box.translated(parent->mapTo(&window, QPoint(0, 0)));
}

Ink InkIn(const QImage &shot, const QRect &box)
{
    Ink ink;
    const QRect area = box & shot.rect();
    QHash<QRgb, int> all;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++all[shot.pixel(x, y)];
        }
    }
    const QRgb background = MostCommon(all);
    ink.background = QColor(background);

    QHash<QRgb, int> inked;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (Distance(pixel, background) >= InkContrast) {
                ++inked[pixel];
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (ink.pixels == 0) {
        return ink;
    }
    const QRgb solid = MostCommon(inked);
    ink.solid = QColor(solid);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = SamePixel(shot.pixel(x, y), solid) ? run + 1 : 0;
            ink.longestRun = std::max(ink.longestRun, run);
        }
    }
    return ink;
}

QString TextProblem(const QImage &shot, const TForm1 &window, const TextSpot &spot,
                    const QColor &colour, bool underlined)
{
    const QRect box = WindowBox(window, spot);
    const Ink ink
        = InkIn(shot, box.adjusted(-SearchMarginX, -SearchMarginY, SearchMarginX, SearchMarginY));
    if (ink.pixels < MinTextPixels) {
        return QStringLiteral("%1 shows no text (%2 pixels of ink)")
            .arg(Where(spot))
            .arg(ink.pixels);
    }
    if (!SameColour(ink.solid, colour)) {
        return QStringLiteral("%1 is drawn in %2, not %3")
            .arg(Where(spot), Describe(ink.solid), Describe(colour));
    }
    // Glyphs start a pixel or two inside their box, and stay within its rows.
    const QRect &b = ink.bounds;
    if (b.left() < box.left() || b.left() > box.left() + PlaceTolerancePx
        || b.top() < box.top() - PlaceTolerancePx || b.bottom() > box.bottom() + PlaceTolerancePx) {
        return QStringLiteral("%1: its ink lies at x %2..%3, y %4..%5, off its place")
            .arg(Where(spot))
            .arg(b.left() - box.left() + spot.box.left())
            .arg(b.right() - box.left() + spot.box.left())
            .arg(b.top() - box.top() + spot.box.top())
            .arg(b.bottom() - box.top() + spot.box.top());
    }
    const bool lined = ink.longestRun >= UnderlineShare * b.width();
    if (lined != underlined) {
        return QStringLiteral("%1 is %2 (longest run %3 of %4 px)")
            .arg(Where(spot),
                 lined ? QStringLiteral("underlined") : QStringLiteral("not underlined"))
            .arg(ink.longestRun)
            .arg(b.width());
    }
    return {};
}

QString BlankProblem(const QImage &shot, const TForm1 &window, const TextSpot &spot)
{
    const Ink ink = InkIn(shot, WindowBox(window, spot));
    if (ink.pixels == 0) {
        return {};
    }
    return QStringLiteral("%1 shows %2 pixels of ink, mostly %3")
        .arg(Where(spot))
        .arg(ink.pixels)
        .arg(Describe(ink.solid));
}

} // namespace corvane::ui::testing
