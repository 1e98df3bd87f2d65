#include "engine/quiz_clock.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace corvane {
namespace {

constexpr TextView TimeOverText = u"00:00";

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
            board.lockField(field, LockReason::TimeUp);
        }
        return TickResult::TimeOver;
    }

    // "0", the minutes, ":", two-digit seconds; the leading "0" is written even before a
    // two-digit minute count. The digits are ASCII, so each widens to UTF-16 unchanged.
    char ascii[16];
    char *end = ascii;
    *end++ = '0';
    // The minutes leave room for ":ss" (an int has at most 11 characters), which also lets an
    // optimising compiler see that the writes after them stay inside the buffer.
    end = std::to_chars(end, std::end(ascii) - 4, clock.Minutes).ptr;
    *end++ = ':';
    if (clock.Seconds < 10) {
        *end++ = '0';
    }
    end = std::to_chars(end, std::end(ascii), clock.Seconds).ptr;
    char16_t text[std::size(ascii)];
    const std::size_t length = static_cast<std::size_t>(std::copy(ascii, end, text) - text);
    board.setBarText(BarLabel::TimeValue, TextView(text, length));
    return TickResult::Rearm;
}

} // namespace corvane
