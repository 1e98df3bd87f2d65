#pragma once

#include "ui/content/quiz_content.h"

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

// Makes a label paint its text with the palette's WindowText colour. Every child of the window
// inherits its Button background role, and a widget without a foreground role of its own
// paints with the one that goes with its background: ButtonText, which is neither the
// window-text colour the texts are in nor the role their tints and the time-out red are set on.
void UseWindowText(QLabel *label);

// The height of one line of the widget's text, as the layouts were drawn: the font's ascent
// and descent each rounded to whole pixels (23 for 19 px, 19 for 16 px). At 100 % the font's
// hinting puts the glyphs on whole pixels inside that line; at other display scales they keep
// their exact depth below the baseline, which may reach past it, so there the exact line is
// rounded up instead.
int TextLineHeight(const QWidget &widget);

// Sizes a one-line label to its text: its text's width and one line's height.
void FitLabelToText(QLabel *label);

} // namespace corvane::ui
