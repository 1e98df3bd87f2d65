// A quiz's window at the display scale of the test process (ThisQuiz); registered once per
// scale.
#include "testing/quiz_checks/quiz_scale_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "testing/quiz_checks/quiz_under_test.h"

using namespace corvane::ui::testing;

const TestProgram corvane::ui::testing::ThisTestProgram{
    .make = [] { return ScaleChecksFor(ThisQuiz().content); },
};
