// The checks every quiz window passes, over a quiz's content and its description (ThisQuiz).
#include "testing/quiz_checks/quiz_test_main.h"
#include "testing/quiz_checks/quiz_under_test.h"
#include "testing/quiz_checks/quiz_window_checks.h"

using namespace corvane::ui::testing;

const TestProgram corvane::ui::testing::ThisTestProgram{.make = [] {
    return Tests(std::make_unique<QuizWindowChecks>(ThisQuiz().content, ThisQuiz().window()));
}};
