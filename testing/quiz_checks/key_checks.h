#pragma once

#include "engine/quiz_rules.h"
#include "engine/testing/typed_answers.h"

#include <span>

// What a quiz's description says its rules do with right answers and with time, written out
// by each quiz's test beside its answer table (<folder>_answers.h): its key test runs the key
// through the engine against them, and its window tests take the same values.
namespace corvane::testing {

struct RulesExpectations {
    std::span<const TextView> gradesByCount; // the grade after 0, 1, 2, ... items are right
    TextView initialTime;                    // the time shown at the start
    TextView timeAfterFirstTick;
    int ticksToTimeOut = 0;             // the countdown tick that locks every field
    std::span<const FieldId> lockOrder; // every field, in the order the time-out locks it
    bool gradeTurnsRed = false;         // the grade and its caption, at the time-out
};

// The quiz a key test program checks: its key, and its answer table and rules as its tests
// write them out. Defined for each quiz's key test by corvane_add_quiz_tests.
struct KeyUnderTest {
    const QuizRules &key;
    std::span<const TypedAnswer> answers;
    const RulesExpectations &rules;
};

const KeyUnderTest &ThisKey();

} // namespace corvane::testing
