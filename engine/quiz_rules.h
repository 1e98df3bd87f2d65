#pragma once

#include "engine/text_rules.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace corvane {

// Fields and labels are known by the number in their name: Edit12 is field 12, Label38 is
// label 38. The window maps the numbers to its widgets once, at creation.
using FieldId = int;
using LabelId = int;

struct Check {
    FieldId field = 0;
    MatchRule rule = MatchRule::Exact;
    TextView expected;
};

// One scored unit: one check, or four that are right or wrong together. The first check's
// field is the lead field, whose read-only flag records whether the item is still open.
struct AnswerItem {
    static constexpr std::size_t MaxChecks = 4;

    std::array<Check, MaxChecks> checkSlots{};
    std::size_t checkCount = 0;
    LabelId confirmation = 0;

    constexpr std::span<const Check> checks() const { return {checkSlots.data(), checkCount}; }
    constexpr FieldId leadField() const { return checkSlots[0].field; }
};

// Writes an item as data: Item(label, {field, rule, text}...), with one check or four.
template <typename... Checks>
constexpr AnswerItem Item(LabelId confirmation, Checks... checks)
{
    static_assert(sizeof...(Checks) == 1 || sizeof...(Checks) == AnswerItem::MaxChecks,
                  "an answer item has one check or four");
    return AnswerItem{{Check(checks)...}, sizeof...(Checks), confirmation};
}

// Both bounds inclusive.
struct GradeBand {
    int lowest = 0;
    int highest = 0;
    TextView text;
};

// Count ranges to grade texts. A count that no band covers leaves the grade as it is, so the
// scale also says what the grade reads before any band applies.
struct GradeScale {
    std::span<const GradeBand> bands;
    TextView startText;
};

// The band's text for the count, or nothing when no band covers it.
std::optional<TextView> GradeFor(GradeScale scale, int count);

// Everything that differs between the quizzes; fixed when a program is built.
struct QuizRules {
    std::span<const AnswerItem> items; // in check order
    GradeScale scale;
    int timeLimitMinutes = 0;
    TextView initialTimeText;
    std::span<const FieldId> lockOrder; // every field, in the order the time-out locks them
    bool gradeTurnsRed = false;
};

} // namespace corvane
