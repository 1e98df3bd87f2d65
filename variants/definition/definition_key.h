#pragma once

// Answer key, grade scale and time settings of the definition quiz.
#include "engine/quiz_rules.h"
#include "variants/shared/shared_key.h"

namespace corvane::definition {
namespace key_tables {

using enum MatchRule;

inline constexpr AnswerItem Items[] = {
    shared::AssignmentItem,
    shared::EmptyItem,
    shared::IntegerItem,
    // The four missing words of the definition, in small Cyrillic letters exactly.
    Item(13, Check{4, Exact, u"конечная"}, Check{5, Exact, u"начального"},
         Check{6, Exact, u"точных"}, Check{7, Exact, u"понятных"}),
    // The four corrections of the program listing.
    Item(24, Check{8, Lower, u"integer;"}, Check{9, Lower, u"b"}, Check{10, Lower, u"else"},
         Check{11, Lower, u";"}),
    shared::PropertiesItem,
};

// Fewer than three right answers earn no band: the grade stays at its initial "2".
inline constexpr GradeBand Scale[] = {
    {3, 3, u"2+"},
    {4, 4, u"3"},
    {5, 5, u"4"},
    {6, 6, u"5"},
};

inline constexpr FieldId LockOrder[] = {12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 3, 2, 1};

} // namespace key_tables

inline constexpr QuizRules Key{
    .items = key_tables::Items,
    .scale = {.bands = key_tables::Scale, .startText = u"2"},
    .timeLimitMinutes = 7,
    .initialTimeText = u"07:00",
    .lockOrder = key_tables::LockOrder,
    .gradeTurnsRed = false,
};

} // namespace corvane::definition
