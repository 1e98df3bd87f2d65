#include "testing/pictures/pixels.h"

#include <cstdlib>

namespace corvane::ui::testing {
namespace {

constexpr int InkGrey = 128;

} // namespace

bool SamePixel(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= ChannelTolerance
           && std::abs(qGreen(a) - qGreen(b)) <= ChannelTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= ChannelTolerance;
}

int DifferingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += SamePixel(a.pixel(x, y), b.pixel(x, y)) ? 0 : 1;
        }
    }
    return differing;
}

bool IsInk(QRgb pixel)
{
    return qAlpha(pixel) > InkGrey && qGray(pixel) < InkGrey;
}

int InkPixels(const QImage &image)
{
    return InkPixels(image, image.rect());
}

int InkPixels(const QImage &image, const QRect &area)
{
    const QRect within = area & image.rect();
    int ink = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            ink += IsInk(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return ink;
}

} // namespace corvane::ui::testing
