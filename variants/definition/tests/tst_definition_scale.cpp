#include "testing/quiz_checks/quiz_scale_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "variants/definition/definition_content.h"

using namespace corvane::ui::testing;

const TestProgram corvane::ui::testing::ThisTestProgram{
    .make = [] { return ScaleChecksFor(corvane::definition::Content); },
};
