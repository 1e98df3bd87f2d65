#pragma once

#include "engine/testing/typed_answers.h"
#include "testing/quiz_checks/key_checks.h"

// The definition quiz's answers as students type them, item by item in check order, written
// out from the quiz's description: each item's answer with the letter case its rule lets the
// student choose, and near misses that must not count. Every text fits its field, so the
// window takes each row exactly as typed. The first right row of an item is its plain answer.
namespace corvane::definition::testing {

using corvane::testing::Right;
using corvane::testing::TypedAnswer;
using corvane::testing::Wrong;

inline constexpr TypedAnswer Answers[] = {
    // 1 to 3, page 2: the assignment and the empty instruction exactly, the type in any case.
    Right("assignment", 8, {1, u":="}),
    Wrong("assignment reversed", 8, {1, u"=:"}),
    Wrong("assignment with a full-width colon", 8, {1, u"\uFF1A="}),
    Right("empty instruction", 9, {2, u";"}),
    Wrong("empty instruction as a comma", 9, {2, u","}),
    Wrong("empty instruction as a Greek question mark", 9, {2, u"\u037E"}),
    Right("integer type", 10, {3, u"integer"}),
    Right("integer type capitalised", 10, {3, u"Integer"}),
    Right("integer type in capitals", 10, {3, u"INTEGER"}),
    Wrong("integer type with a Cyrillic e", 10, {3, u"int\u0435ger"}),
    Wrong("longint for integer", 10, {3, u"longint"}),
    // 4, page 1: the definition's four words, exactly, in small Cyrillic letters.
    Right("definition", 13, {4, u"конечная"}, {5, u"начального"}, {6, u"точных"}, {7, u"понятных"}),
    Wrong("definition with a capital", 13, {4, u"Конечная"}, {5, u"начального"}, {6, u"точных"},
          {7, u"понятных"}),
    Wrong("definition in capitals", 13, {4, u"конечная"}, {5, u"начального"}, {6, u"точных"},
          {7, u"ПОНЯТНЫХ"}),
    Wrong("definition with a Latin o", 13, {4, u"конечная"}, {5, u"начального"},
          {6, u"т\u006Fчных"}, {7, u"понятных"}),
    Wrong("definition with a Latin e", 13, {4, u"кон\u0065чная"}, {5, u"начального"},
          {6, u"точных"}, {7, u"понятных"}),
    Wrong("definition with three words", 13, {4, u"конечная"}, {5, u"конечного"}, {6, u"точных"},
          {7, u"понятных"}),
    // 5, page 3: the listing's four corrections, in any letter case.
    Right("listing", 24, {8, u"integer;"}, {9, u"b"}, {10, u"else"}, {11, u";"}),
    Right("listing capitalised", 24, {8, u"Integer;"}, {9, u"B"}, {10, u"Else"}, {11, u";"}),
    Right("listing in capitals", 24, {8, u"INTEGER;"}, {9, u"B"}, {10, u"ELSE"}, {11, u";"}),
    Wrong("listing as it starts", 24, {8, u"Intajer"}, {9, u"v"}, {10, u"elce"}, {11, u""}),
    Wrong("listing type without its semicolon", 24, {8, u"integer"}, {9, u"b"}, {10, u"else"},
          {11, u";"}),
    Wrong("listing type with a space for its semicolon", 24, {8, u"integer "}, {9, u"b"},
          {10, u"else"}, {11, u";"}),
    Wrong("listing variable as a Cyrillic capital ve", 24, {8, u"integer;"}, {9, u"\u0412"},
          {10, u"else"}, {11, u";"}),
    Wrong("listing with else still misspelt", 24, {8, u"integer;"}, {9, u"b"}, {10, u"elce"},
          {11, u";"}),
    Wrong("listing with a colon for the last semicolon", 24, {8, u"integer;"}, {9, u"b"},
          {10, u"else"}, {11, u":"}),
    // 6, page 4: the numbers of the properties, field by field.
    Right("properties", 34, {12, u"2"}, {13, u"3"}, {14, u"4"}, {15, u"1"}),
    Wrong("properties in the other quiz's screen order", 34, {12, u"2"}, {13, u"4"}, {14, u"3"},
          {15, u"1"}),
    Wrong("properties with three right", 34, {12, u"2"}, {13, u"3"}, {14, u"4"}, {15, u"3"}),
};

// What the quiz's rules do, as its description gives them: the grade after 0, 1, ... 6 right
// items, with no band below three; a countdown of 7 minutes, whose tick after the last second
// locks every field, in the order below; at the time-out the grade keeps its colour.
inline constexpr TextView GradesByCount[] = {u"2", u"2", u"2", u"2+", u"3", u"4", u"5"};
inline constexpr FieldId LockOrder[] = {12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 3, 2, 1};

inline constexpr corvane::testing::RulesExpectations Rules{
    .gradesByCount = GradesByCount,
    .initialTime = u"07:00",
    .timeAfterFirstTick = u"06:59",
    .ticksToTimeOut = 421,
    .lockOrder = LockOrder,
    .gradeTurnsRed = false,
};

} // namespace corvane::definition::testing
