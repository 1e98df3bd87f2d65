#include "engine/quiz_clock.h"

namespace corvane {
namespace {

constexpr TextView TimeOverText = u"00:00";

// Appends a non-negative number in decimal; returns the position after it.
std::size_t AppendDecimal(char16_t *out, std::size_t at, int value)
{
    char16_t digits[12];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) {
        out[at++] = digits[--count];
    }
    return at;
}

} // namespace

void StartCountdown(const QuizRules &rules, QuizBoard &board)
{
    board.setBarText(BarLabel::TimeValue, rules.initialTimeText);
}

TickResult Tick(const QuizRules &rules, QuizClock &clock, QuizBoard &board)
{
    --clock.Seconds;
    if (clock.Seconds < 0) {
        clock.Seconds = 59;
        --clock.Minutes;
    }
    if (clock.Minutes < 0) {
        board.setBarText(BarLabel::TimeValue, TimeOverText);
        if (rules.gradeTurnsRed) {
            board.turnBarLabelRed(BarLabel::GradeValue);
            board.turnBarLabelRed(BarLabel::GradeCaption);
        }
        for (const FieldId field : rules.lockOrder) {
            board.lockField(field);
        }
        return TickResult::TimeOver;
    }

    // "0", the minutes, ":", two-digit seconds; the leading "0" is written even before a
    // two-digit minute count.
    char16_t text[32];
    std::size_t length = 0;
    text[length++] = u'0';
    length = AppendDecimal(text, length, clock.Minutes);
    text[length++] = u':';
    if (clock.Seconds < 10) {
        text[length++] = u'0';
    }
    length = AppendDecimal(text, length, clock.Seconds);
    board.setBarText(BarLabel::TimeValue, TextView(text, length));
    return TickResult::Rearm;
}

} // namespace corvane
