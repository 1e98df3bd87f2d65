#pragma once

#include "ui/quiz_layout.h"

namespace corvane::bench {

// A quiz program's main block, step for step, with the first-frame probe attached to its
// window: the same window, content and start-up as the shipped program.
int RunMeasuredQuiz(int argc, char **argv, const ui::QuizContent &content);

} // namespace corvane::bench
