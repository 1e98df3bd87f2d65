// What a screen reader and the keyboard find in a quiz's window (ThisQuiz).
#include "testing/quiz_checks/quiz_access_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "testing/quiz_checks/quiz_under_test.h"

using namespace corvane::ui::testing;

const TestProgram corvane::ui::testing::ThisTestProgram{.make = [] {
    return Tests(std::make_unique<QuizAccessChecks>(ThisQuiz().content, ThisQuiz().access()));
}};
