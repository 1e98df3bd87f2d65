#pragma once

#include <QImage>
#include <QRect>

// How the tests read pixels, in one place: what counts as ink, and when two pictures agree.
namespace corvane::ui::testing {

// Text edges may differ by a level or two where one build rounds a coordinate otherwise; a
// moved control or a changed colour differs by far more, over hundreds of pixels.
inline constexpr int ChannelTolerance = 8;

// Whether two pixels agree within ChannelTolerance levels in every colour channel.
bool SamePixel(QRgb a, QRgb b);

// The pixels of two pictures of one size that do not agree.
int DifferingPixels(const QImage &a, const QImage &b);

// Whether a pixel shows ink: opaque and darker than mid grey.
bool IsInk(QRgb pixel);

// The pixels of ink in the whole picture, or in an area of it (in device pixels).
int InkPixels(const QImage &image);
int InkPixels(const QImage &image, const QRect &area);

} // namespace corvane::ui::testing
