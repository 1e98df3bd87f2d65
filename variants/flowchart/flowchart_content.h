#pragma once

#include "ui/content/quiz_content.h"

namespace corvane::flowchart {

// The flowchart quiz: three pages, 21 fields in 15 items, ten minutes.
extern const ui::QuizContent Content;

} // namespace corvane::flowchart
