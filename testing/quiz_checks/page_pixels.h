#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace corvane::ui {
class TForm1;
}

namespace corvane::ui::testing {

// A text somewhere in the window, where the layout tables of the quiz's description put it:
// the widget whose coordinates the box is in (a page "TabSheet1" or the bar "Panel1"), the
// name of the label, and the box the tables give it, in that widget's pixels.
struct TextSpot {
    QString parent;
    QString name;
    QRect box;
};

// What a box of a grabbed window shows beyond its plain background.
struct Ink {
    QColor background;  // the box's most common colour
    int pixels = 0;     // pixels that differ clearly from the background
    QColor solid;       // their most common colour: the colour the text is drawn in
    QRect bounds;       // where they lie, in window pixels
    int longestRun = 0; // the longest unbroken run of solid pixels along a row
};

// Whether two colours agree within ChannelTolerance levels per channel (testing/pictures/pixels.h).
bool SameColour(const QColor &a, const QColor &b);

// The window as it shows the page that `parent` belongs to (or the bar), at one pixel per pixel.
QImage GrabShowing(TForm1 &window, const QString &parent);

// The spot's box in window pixels.
QRect WindowBox(const TForm1 &window, const TextSpot &spot);

// The ink in a box of a grabbed window.
Ink InkIn(const QImage &shot, const QRect &box);

// Empty when the spot shows its text in the colour at its place, underlined if asked;
// otherwise what is wrong. The box is searched with a margin, so a text that lies off its
// place is told apart from one that is missing.
QString TextProblem(const QImage &shot, const TForm1 &window, const TextSpot &spot,
                    const QColor &colour, bool underlined);

// Empty when the spot's box shows no ink at all; otherwise what is there.
QString BlankProblem(const QImage &shot, const TForm1 &window, const TextSpot &spot);

QString Describe(const QColor &colour);

} // namespace corvane::ui::testing
