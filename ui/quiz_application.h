#pragma once

#include "ui/quiz_layout.h"

class QWidget;

namespace corvane::ui {

// The program's main block: sets up the application, shows the quiz window and runs the
// event loop until the window is closed. The quiz reads no command line: only the program
// path is passed on to Qt, so no option can change what it does.
int RunQuiz(const char *programPath, const QuizContent &content);

// Shows a top-level window centred on its screen, as the quiz window opens.
void ShowCentred(QWidget &window);

// Makes "Tahoma" resolve to the font built into the program when the system has none.
void EnsureTahoma();

} // namespace corvane::ui
