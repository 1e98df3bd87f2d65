#pragma once

#include "quiz_layout.h"

#include <QFont>

class QWidget;

namespace corvane::ui {

class WidgetBoard;

// Creates one page's widgets from its table, registers fields and confirmation labels with
// the board, and sets the page's tab order.
void BuildPage(QWidget *page, const PageSpec &spec, const QuizContent &content,
               WidgetBoard &board);

// The window's font at a control's pixel size and style.
QFont ControlFont(const QFont &base, const ControlSpec &spec);

// The number in a control's name: 12 for "Edit12", 38 for "Label38".
int NumberInName(const char *name);

} // namespace corvane::ui
