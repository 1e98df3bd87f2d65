#pragma once

#include "ui/content/quiz_content.h"

namespace corvane::ui {

// The program's main block: sets up the application, shows the quiz window and runs the
// event loop until the window is closed. The quiz reads no command line: only the program
// path is passed on to Qt, so no option can change what it does.
int RunQuiz(const char *programPath, const QuizContent &content);

} // namespace corvane::ui
