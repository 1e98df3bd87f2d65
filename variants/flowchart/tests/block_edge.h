#pragma once

#include <QImage>
#include <QString>

// How the flowchart tests judge that a block's outline is drawn at the device's resolution:
// its top edge, a one pixel line, must cover whole device rows with white beside them. A
// drawing made at 100 % and scaled up, or drawn off the pixel grid, leaves grey rows.
namespace corvane::flowchart::testing {

inline constexpr int FullyDark = 40; // grey of a line that covers whole device pixels
inline constexpr int NearWhite = 215;

// A run of dark device pixels along one row.
struct Edge {
    int row = -1;
    int start = 0;
    int length = 0;
};

// The longest fully dark run along the device rows [fromY, toY), within columns [fromX, toX).
inline Edge LongestDarkRun(const QImage &image, int fromY, int toY, int fromX, int toX)
{
    Edge longest;
    for (int y = fromY; y < toY; ++y) {
        int run = 0;
        for (int x = fromX; x < toX; ++x) {
            run = qGray(image.pixel(x, y)) <= FullyDark ? run + 1 : 0;
            if (run > longest.length) {
                longest = {y, x - run + 1, run};
            }
        }
    }
    return longest;
}

// What keeps the edge from being sharp, or nothing: looking across it, `profile` device rows
// either side, every row must be fully dark or near white, and `lineRows` of them dark.
inline QString EdgeBlur(const QImage &image, const Edge &edge, int profile, int lineRows)
{
    const int x = edge.start + edge.length / 4;
    int darkRows = 0;
    for (int y = edge.row - profile; y <= edge.row + profile; ++y) {
        const int grey = qGray(image.pixel(x, y));
        if (grey > FullyDark && grey < NearWhite) {
            return QStringLiteral("grey %1 at device row %2").arg(grey).arg(y);
        }
        darkRows += grey <= FullyDark ? 1 : 0;
    }
    if (darkRows != lineRows) {
        return QStringLiteral("%1 dark rows where the line covers %2").arg(darkRows).arg(lineRows);
    }
    return {};
}

} // namespace corvane::flowchart::testing
