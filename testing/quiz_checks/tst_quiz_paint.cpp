// Every text of a quiz's window in its colour and place (ThisQuiz).
#include "testing/quiz_checks/quiz_paint_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "testing/quiz_checks/quiz_under_test.h"

using namespace corvane::ui::testing;

// Colours are judged in the page pictures' font rendering.
const TestProgram corvane::ui::testing::ThisTestProgram{
    .make =
        [] {
            return Tests(std::make_unique<QuizPaintChecks>(ThisQuiz().content, ThisQuiz().paint()));
        },
    .pageFontRendering = true,
};
