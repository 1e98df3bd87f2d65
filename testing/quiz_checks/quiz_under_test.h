#pragma once

#include "testing/quiz_checks/quiz_access_checks.h"
#include "testing/quiz_checks/quiz_paint_checks.h"
#include "testing/quiz_checks/quiz_window_checks.h"
#include "ui/content/quiz_content.h"

// The quiz a window, paint, scale or access test program checks: its content, and what its
// tests write out from its description. Defined for each quiz by corvane_add_quiz_tests, from
// the quiz's <folder>_expectations.h and <folder>_access.h.
namespace corvane::ui::testing {

struct QuizUnderTest {
    const QuizContent &content;
    WindowExpectations (*window)();
    PaintExpectations (*paint)();
    AccessExpectations (*access)();
};

const QuizUnderTest &ThisQuiz();

} // namespace corvane::ui::testing
