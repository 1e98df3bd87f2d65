#pragma once

#include "engine/quiz_board.h"

namespace corvane {

struct QuizClock {
    int Minutes = 0;
    int Seconds = 0;
};

enum class TickResult {
    Rearm,    // the time runs on: arm the countdown timer again
    TimeOver, // every field is locked; the countdown timer stays off for the rest of the run
};

// The clock at the start of a run: the full time limit.
constexpr QuizClock StartClock(const QuizRules &rules)
{
    return QuizClock{rules.timeLimitMinutes, 0};
}

// Writes the initial time text when the window is created.
void StartCountdown(const QuizRules &rules, QuizBoard &board);

// One second of the countdown. The tick after the one that shows "00:00" ends the time.
TickResult Tick(const QuizRules &rules, QuizClock &clock, QuizBoard &board);

} // namespace corvane
