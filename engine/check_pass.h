#pragma once

#include "engine/quiz_board.h"

namespace corvane {

// One check pass: judges every item in order, locks and counts the ones that became right,
// then shows the grade that correctCount earns. correctCount belongs to the caller for the run.
void CheckPass(const QuizRules &rules, QuizBoard &board, int &correctCount);

} // namespace corvane
