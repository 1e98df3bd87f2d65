#pragma once

#include "ui/quiz_layout.h"

#include <QFont>

class QLabel;
class QWidget;

namespace corvane::ui {

class WidgetBoard;

// Creates one page's widgets from its table, registers fields and confirmation labels with
// the board, and sets the page's tab order.
void BuildPage(QWidget *sheet, const Page &page, const QuizContent &content, WidgetBoard &board);

// The window's font at a control's pixel size and style.
QFont ControlFont(const QFont &base, const Control &control);

// Sizes a label to its text with room for the ink that glyphs put past the font's line: a
// fraction of a pixel below it where a display scale draws them finer, and above it where
// Qt emboldens the regular face for bold text. The text stays at the label's top left.
void FitLabelToText(QLabel *label);

} // namespace corvane::ui
