#pragma once

class QPainter;

namespace corvane::flowchart {

// The flowchart of page 1, 324 x 533, each block level with the field that asks for its line.
// Its block texts are in the built-in DejaVu Serif, its branch marks in the built-in Tahoma.
inline constexpr int PictureWidth = 324;
inline constexpr int PictureHeight = 533;
void PaintFlowchart(QPainter &painter);

} // namespace corvane::flowchart
