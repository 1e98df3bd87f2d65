#include "testing/quiz_checks/quiz_paint_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

using namespace corvane::ui::testing;

// Colours are judged in the page pictures' font rendering.
const TestProgram corvane::ui::testing::ThisTestProgram{
    .make =
        [] {
            return Tests(std::make_unique<QuizPaintChecks>(corvane::flowchart::Content,
                                                           FlowchartPaintExpected()));
        },
    .pageFontRendering = true,
};
