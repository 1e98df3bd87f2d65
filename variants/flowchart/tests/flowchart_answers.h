#pragma once

#include "engine/testing/typed_answers.h"
#include "testing/quiz_checks/key_checks.h"

// The flowchart quiz's answers as students type them, item by item in check order, written
// out from the quiz's description: each item's answer with the letter case and spaces its rule
// lets the student choose, and near misses that must not count. Every text fits its field, so
// the window takes each row exactly as typed. The first right row of an item is its plain
// answer.
namespace corvane::flowchart::testing {

using corvane::testing::Right;
using corvane::testing::TypedAnswer;
using corvane::testing::Wrong;

inline constexpr TypedAnswer Answers[] = {
    // 1, page 2: the assignment, exactly.
    Right("assignment", 8, {1, u":="}),
    Wrong("assignment reversed", 8, {1, u"=:"}),
    Wrong("assignment with a full-width colon", 8, {1, u"\uFF1A="}),
    Wrong("assignment with a leading space", 8, {1, u" :"}),
    // 2: the empty instruction, exactly.
    Right("empty instruction", 9, {2, u";"}),
    Wrong("empty instruction as a colon", 9, {2, u":"}),
    Wrong("empty instruction as a Greek question mark", 9, {2, u"\u037E"}),
    // 3: the integer type, in any letter case.
    Right("integer type", 10, {3, u"integer"}),
    Right("integer type capitalised", 10, {3, u"Integer"}),
    Right("integer type in capitals", 10, {3, u"INTEGER"}),
    Wrong("integer type with a Cyrillic e", 10, {3, u"int\u0435ger"}),
    Wrong("longint for integer", 10, {3, u"longint"}),
    // 4: the multiplication sign, exactly.
    Right("multiplication", 11, {4, u"*"}),
    Wrong("multiplication as a letter x", 11, {4, u"x"}),
    Wrong("multiplication as a times sign", 11, {4, u"\u00D7"}),
    // 5, page 3: the numbers of the properties, field by field.
    Right("properties", 34, {12, u"2"}, {13, u"3"}, {14, u"4"}, {15, u"1"}),
    Wrong("properties in the order the fields stand on screen", 34, {12, u"2"}, {13, u"4"},
          {14, u"3"}, {15, u"1"}),
    Wrong("properties with three right", 34, {12, u"2"}, {13, u"3"}, {14, u"4"}, {15, u"2"}),
    // 6, page 2: the counting loop's four gaps; the assignment exactly, the words in any case.
    Right("loop", 15, {5, u"for"}, {6, u":="}, {7, u"to"}, {8, u"do"}),
    Right("loop in capitals", 15, {5, u"FOR"}, {6, u":="}, {7, u"TO"}, {8, u"DO"}),
    Right("loop capitalised", 15, {5, u"For"}, {6, u":="}, {7, u"To"}, {8, u"Do"}),
    Wrong("loop with do in the place of to", 15, {5, u"for"}, {6, u":="}, {7, u"do"}, {8, u"do"}),
    Wrong("loop with a Cyrillic o in do", 15, {5, u"for"}, {6, u":="}, {7, u"to"}, {8, u"d\u043E"}),
    Wrong("loop with the assignment spaced", 15, {5, u"for"}, {6, u": "}, {7, u"to"}, {8, u"do"}),
    // 7 to 14, page 1: the program lines, in any letter case, spaced as the student likes.
    Right("declaration", 13, {9, u"var x, i : integer;"}),
    Right("declaration capitalised", 13, {9, u"Var X, I : Integer;"}),
    Right("declaration unspaced in capitals", 13, {9, u"VAR X,I:INTEGER;"}),
    Wrong("declaration without its semicolon", 13, {9, u"var x, i : integer"}),
    Wrong("declaration with a Cyrillic x", 13, {9, u"var \u0445, i : integer;"}),
    Wrong("declaration with a no-break space", 13, {9, u"var\u00A0x, i : integer;"}),
    Right("begin", 21, {10, u"begin"}),
    Right("begin in capitals between spaces", 21, {10, u" BEGIN "}),
    Wrong("begin with a semicolon", 21, {10, u"begin;"}),
    Wrong("begin with a Cyrillic e", 21, {10, u"b\u0435gin"}),
    Right("start value", 22, {11, u"x := 0;"}),
    Right("start value unspaced capital", 22, {11, u"X:=0;"}),
    Wrong("start value without its semicolon", 22, {11, u"x := 0"}),
    Wrong("start value with the letter O", 22, {11, u"x := O;"}),
    Wrong("start value with an equals sign", 22, {11, u"x = 0;"}),
    Right("loop header", 23, {16, u"for i := 1 to 10 do"}),
    Right("loop header mixed case", 23, {16, u"For i := 1 To 10 Do"}),
    Wrong("loop header with a semicolon", 23, {16, u"for i := 1 to 10 do;"}),
    Wrong("loop header with an equals sign", 23, {16, u"for i = 1 to 10 do"}),
    Right("condition", 24, {17, u"if i > 5 then"}),
    Right("condition in capitals", 24, {17, u"IF I>5 THEN"}),
    Wrong("condition without then", 24, {17, u"if i > 5"}),
    Wrong("condition with a Cyrillic e", 24, {17, u"if i > 5 th\u0435n"}),
    Right("branches", 35, {18, u"x := x + i else x := x - i;"}),
    Right("branches spaced otherwise in mixed case", 35, {18, u"X := x + I ELSE x:=x-i ;"}),
    Wrong("branches with the picture's dash", 35, {18, u"x := x + i else x := x \u2013 i;"}),
    Wrong("branches with a semicolon before else", 35, {18, u"x := x + i; else x := x - i;"}),
    Right("output", 36, {19, u"WriteLn (x);"}),
    Right("output in small letters", 36, {19, u"writeln(x);"}),
    Wrong("output without its semicolon", 36, {19, u"WriteLn (x)"}),
    Wrong("output with Write", 36, {19, u"Write (x);"}),
    Right("end", 37, {20, u"end;"}),
    Right("end spaced in capitals", 37, {20, u"END ;"}),
    Wrong("end with a full stop", 37, {20, u"end."}),
    Wrong("end without its semicolon", 37, {20, u"end"}),
    // 15: what the program prints, exactly.
    Right("result", 38, {21, u"25"}),
    Wrong("result reversed", 38, {21, u"52"}),
    Wrong("result in full-width digits", 38, {21, u"\uFF12\uFF15"}),
    Wrong("result after a space", 38, {21, u" 2"}),
};

// What the quiz's rules do, as its description gives them: the grade after 0, 1, ... 15 right
// items; a countdown of 10 minutes, whose tick after the last second locks every field, in
// the order below; at the time-out the grade and its caption turn red.
inline constexpr TextView GradesByCount[] = {u"2", u"2", u"2",  u"2",  u"3-", u"3-", u"3-", u"3",
                                             u"3", u"3", u"4-", u"4-", u"4",  u"4",  u"4",  u"5"};
inline constexpr FieldId LockOrder[]
    = {12, 13, 14, 15, 3, 2, 1, 5, 6, 7, 8, 4, 9, 10, 11, 16, 17, 18, 19, 20, 21};

inline constexpr corvane::testing::RulesExpectations Rules{
    .gradesByCount = GradesByCount,
    .initialTime = u"10:00",
    .timeAfterFirstTick = u"09:59",
    .ticksToTimeOut = 601,
    .lockOrder = LockOrder,
    .gradeTurnsRed = true,
};

} // namespace corvane::flowchart::testing
