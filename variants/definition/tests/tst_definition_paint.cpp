#include "testing/quiz_checks/quiz_paint_checks.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "variants/definition/definition_content.h"
#include "variants/definition/tests/definition_expectations.h"

using namespace corvane::ui::testing;

// Colours are judged in the page pictures' font rendering.
const TestProgram corvane::ui::testing::ThisTestProgram{
    .make =
        [] {
            return Tests(std::make_unique<QuizPaintChecks>(corvane::definition::Content,
                                                           DefinitionPaintExpected()));
        },
    .pageFontRendering = true,
};
