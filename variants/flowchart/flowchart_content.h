#pragma once

#include "ui/quiz_layout.h"

namespace corvane::flowchart {

// The flowchart quiz: three pages, 21 fields in 15 items, ten minutes.
extern const ui::QuizContent Content;

// The flowchart of page 1, 324 x 533, each block level with the field that asks for its line.
inline constexpr int PictureWidth = 324;
inline constexpr int PictureHeight = 533;
void PaintFlowchart(QPainter &painter);

} // namespace corvane::flowchart
