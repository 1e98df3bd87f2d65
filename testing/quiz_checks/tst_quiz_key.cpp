// A quiz's answer key, grade scale and time-out, judged by the engine on its in-memory board
// against the quiz's answer table and rules as its tests write them out: no window, no Qt.
// Built for each quiz by corvane_add_quiz_tests, with the quiz's ThisKey().
#include "engine/check_pass.h"
#include "engine/quiz_clock.h"
#include "testing/quiz_checks/key_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::testing {
namespace {

class AnswerKey : public ::testing::TestWithParam<TypedAnswer>
{};

TEST_P(AnswerKey, JudgesTheTypedAnswerAsDesigned)
{
    EXPECT_EQ(JudgeAlone(ThisKey().key, GetParam()), AsTheRowSays(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerKey, ::testing::ValuesIn(ThisKey().answers),
                         [](const auto &info) { return ParameterName(info.param); });

TEST(Grades, RightAnswersOneByOneWalkTheScale)
{
    const KeyUnderTest &quiz = ThisKey();
    const std::vector<TypedAnswer> right = RightAnswers(quiz.answers);
    ASSERT_EQ(right.size() + 1, quiz.rules.gradesByCount.size());
    ASSERT_EQ(right.size(), quiz.key.items.size());
    FakeBoard board = BoardFor(quiz.key);
    int count = 0;
    CheckPass(quiz.key, board, count);
    EXPECT_EQ(board.grade(), quiz.rules.gradesByCount[0]);
    // Nothing right yet: the grade the window opens with stays as it is.
    EXPECT_EQ(board.barWrites, 0);
    for (std::size_t item = 0; item < right.size(); ++item) {
        for (const Typed &typed : right[item].typing()) {
            board.type(typed.field, typed.text);
        }
        CheckPass(quiz.key, board, count);
        EXPECT_EQ(count, int(item + 1)) << right[item].name;
        EXPECT_EQ(board.grade(), quiz.rules.gradesByCount[item + 1]) << right[item].name;
    }
}

TEST(TimeOut, TheTimeRunsOutThenEveryFieldLocksInOrder)
{
    const KeyUnderTest &quiz = ThisKey();
    const RulesExpectations &rules = quiz.rules;
    FakeBoard board = BoardFor(quiz.key);
    StartCountdown(quiz.key, board);
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), rules.initialTime);
    QuizClock clock = StartClock(quiz.key);
    ASSERT_EQ(Tick(quiz.key, clock, board), TickResult::Rearm);
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), rules.timeAfterFirstTick);
    for (int tick = 2; tick < rules.ticksToTimeOut; ++tick) {
        ASSERT_EQ(Tick(quiz.key, clock, board), TickResult::Rearm) << "tick " << tick;
    }
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"00:00");
    EXPECT_TRUE(board.locks.empty());
    EXPECT_TRUE(board.redLabels.empty());

    EXPECT_EQ(Tick(quiz.key, clock, board), TickResult::TimeOver);
    EXPECT_EQ(board.locks, std::vector<FieldId>(rules.lockOrder.begin(), rules.lockOrder.end()));
    EXPECT_EQ(board.reasons, std::vector<LockReason>(rules.lockOrder.size(), LockReason::TimeUp));
    if (rules.gradeTurnsRed) {
        EXPECT_EQ(board.redLabels,
                  (std::vector<BarLabel>{BarLabel::GradeValue, BarLabel::GradeCaption}));
    } else {
        EXPECT_TRUE(board.redLabels.empty());
    }
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"00:00");
}

} // namespace
} // namespace corvane::testing
