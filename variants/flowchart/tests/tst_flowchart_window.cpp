// The checks every quiz window passes, over the flowchart quiz's content and its description.
#include "testing/quiz_checks/quiz_test_main.h"
#include "testing/quiz_checks/quiz_window_checks.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

using namespace corvane::ui::testing;

const TestProgram corvane::ui::testing::ThisTestProgram{.make = [] {
    return Tests(
        std::make_unique<QuizWindowChecks>(corvane::flowchart::Content, FlowchartWindowExpected()));
}};
