// The flowchart quiz's answer key, grade scale and time-out, judged by the engine on its
// in-memory board against the quiz's description: no window, no Qt.
#include "engine/check_pass.h"
#include "engine/quiz_clock.h"
#include "engine/testing/typed_answers.h"
#include "variants/flowchart/flowchart_key.h"
#include "variants/flowchart/tests/flowchart_answers.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

using flowchart::Key;
using flowchart::testing::Answers;
using testing::TypedAnswer;

class FlowchartKey : public ::testing::TestWithParam<TypedAnswer>
{};

TEST_P(FlowchartKey, JudgesTheTypedAnswerAsDesigned)
{
    // The row supplies both the typed text and the verdict expected for it.
    EXPECT_EQ(testing::JudgeAlone(Key, GetParam()), testing::AsTheRowSays(GetParam()));
}

// Each row of Answers becomes a test of its own, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Answers, FlowchartKey, ::testing::ValuesIn(Answers),
                         [](const auto &info) { return testing::ParameterName(info.param); });

TEST(FlowchartGrades, RightAnswersOneByOneWalkTheScale)
{
    // The grade after 0, 1, ... 15 items are right.
    const TextView grades[] = {u"2", u"2", u"2",  u"2",  u"3-", u"3-", u"3-", u"3",
                               u"3", u"3", u"4-", u"4-", u"4",  u"4",  u"4",  u"5"};
    const std::vector<TypedAnswer> right = testing::RightAnswers(Answers);
    // Keeps grades[item + 1] in range: 15 items need the 16 grades from index 0 to 15.
    ASSERT_EQ(right.size(), 15U);
    testing::FakeBoard board = testing::BoardFor(Key);
    int count = 0;
    // A pass over the untouched board comes first, for the grade with nothing right.
    CheckPass(Key, board, count);
    EXPECT_EQ(board.grade(), grades[0]);
    for (std::size_t item = 0; item < right.size(); ++item) {
        // An item can span several fields, so all of its texts are typed before the pass. Earlier
        // answers stay on the board: after the fifth item the count is 5 and the grade u"3-".
        for (const testing::Typed &typed : right[item].typing()) {
            board.type(typed.field, typed.text);
        }
        CheckPass(Key, board, count);
        EXPECT_EQ(count, int(item + 1)) << right[item].name;
        EXPECT_EQ(board.grade(), grades[item + 1]) << right[item].name;
    }
}

TEST(FlowchartTimeOut, TenMinutesThenEveryFieldLocksInOrderAndTheGradeTurnsRed)
{
    // All 21 fields in the order they must lock, which is not numeric: the fields 12 to 15 go
    // first.
    const std::vector<FieldId> lockOrder
        = {12, 13, 14, 15, 3, 2, 1, 5, 6, 7, 8, 4, 9, 10, 11, 16, 17, 18, 19, 20, 21};
    testing::FakeBoard board = testing::BoardFor(Key);
    StartCountdown(Key, board);
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"10:00");
    QuizClock clock = StartClock(Key);
    ASSERT_EQ(Tick(Key, clock, board), TickResult::Rearm);
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"09:59");
    // The first tick already showed 09:59, so tick 600 brings 00:00 and still rearms.
    for (int tick = 2; tick <= 600; ++tick) {
        ASSERT_EQ(Tick(Key, clock, board), TickResult::Rearm) << "tick " << tick;
    }
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"00:00");
    // Reaching 00:00 locks nothing yet; the time is over only on the next tick, the 601st.
    EXPECT_TRUE(board.locks.empty());
    EXPECT_TRUE(board.redLabels.empty());

    EXPECT_EQ(Tick(Key, clock, board), TickResult::TimeOver);
    EXPECT_EQ(board.locks, lockOrder);
    // One reason for each locked field, every one of them TimeUp.
    EXPECT_EQ(board.reasons, std::vector<LockReason>(lockOrder.size(), LockReason::TimeUp));
    EXPECT_EQ(board.redLabels,
              (std::vector<BarLabel>{BarLabel::GradeValue, BarLabel::GradeCaption}));
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"00:00");
}

} // namespace
} // namespace corvane
