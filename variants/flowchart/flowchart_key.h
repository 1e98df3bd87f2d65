#pragma once

// Answer key, grade scale and time settings of the flowchart quiz.
#include "engine/quiz_rules.h"
#include "variants/shared/shared_key.h"

namespace corvane::flowchart {
namespace key_tables {

using enum MatchRule;

inline constexpr AnswerItem Items[] = {
    shared::AssignmentItem,
    shared::EmptyItem,
    shared::IntegerItem,
    Item(11, Check{4, Exact, u"*"}),
    shared::PropertiesItem,
    Item(15, Check{5, Lower, u"for"}, Check{6, Exact, u":="}, Check{7, Lower, u"to"},
         Check{8, Lower, u"do"}),
    Item(13, Check{9, Compact, u"varx,i:integer;"}),
    Item(21, Check{10, Compact, u"begin"}),
    Item(22, Check{11, Compact, u"x:=0;"}),
    Item(23, Check{16, Compact, u"fori:=1to10do"}),
    Item(24, Check{17, Compact, u"ifi>5then"}),
    // Both branches as one line with "else"; the minus is the plain hyphen-minus.
    Item(35, Check{18, Compact, u"x:=x+ielsex:=x-i;"}),
    Item(36, Check{19, Compact, u"writeln(x);"}),
    Item(37, Check{20, Compact, u"end;"}),
    // What the flowchart's program prints.
    Item(38, Check{21, Exact, u"25"}),
};

inline constexpr GradeBand Scale[] = {
    {1, 3, u"2"}, {4, 6, u"3-"}, {7, 9, u"3"}, {10, 11, u"4-"}, {12, 14, u"4"}, {15, 15, u"5"},
};

inline constexpr FieldId LockOrder[]
    = {12, 13, 14, 15, 3, 2, 1, 5, 6, 7, 8, 4, 9, 10, 11, 16, 17, 18, 19, 20, 21};

} // namespace key_tables

inline constexpr QuizRules Key{
    .items = key_tables::Items,
    .scale = {.bands = key_tables::Scale, .startText = u"2"},
    .timeLimitMinutes = 10,
    .initialTimeText = u"10:00",
    .lockOrder = key_tables::LockOrder,
    .gradeTurnsRed = true,
};

} // namespace corvane::flowchart
