#pragma once

// The answers both quizzes ask alike (shared_questions.h lays out their questions): the basic
// instructions and the numbers of the four properties of an algorithm.
#include "engine/quiz_rules.h"

namespace corvane::shared {

inline constexpr AnswerItem AssignmentItem = Item(8, Check{1, MatchRule::Exact, u":="});
inline constexpr AnswerItem EmptyItem = Item(9, Check{2, MatchRule::Exact, u";"});
inline constexpr AnswerItem IntegerItem = Item(10, Check{3, MatchRule::Lower, u"integer"});

// The numbers of the properties, field by field: all four right together, or none.
inline constexpr AnswerItem PropertiesItem
    = Item(34, Check{12, MatchRule::Exact, u"2"}, Check{13, MatchRule::Exact, u"3"},
           Check{14, MatchRule::Exact, u"4"}, Check{15, MatchRule::Exact, u"1"});

} // namespace corvane::shared
