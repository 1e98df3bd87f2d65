/*
 * Tests the countdown by calling Tick in a loop on an in-memory board, so no real time passes. One
 * group compares the displayed text after a given number of ticks; another runs the clock out and
 * checks the locks, their reasons and the colour calls. The last test mixes ticks with check
 * passes to show that their order decides whether a late answer counts.
 */
#include "engine/check_pass.h"
#include "engine/quiz_clock.h"
#include "engine/testing/fake_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::BoardFor;
using testing::FakeBoard;

constexpr AnswerItem Items[] = {Item(8, Check{1, MatchRule::Exact, u":="})};
constexpr GradeBand Scale[] = {{1, 1, u"5"}};
// Field 2 belongs to no item, so the time-out is seen to lock it too. The descending order shows
// that locks follow this list and not the field numbers.
constexpr FieldId LockOrder[] = {2, 1};

// The spans in the result point to the arrays above, which have static storage, so the rules stay
// valid after the return.
constexpr QuizRules Quiz(int minutes, TextView initial, bool red)
{
    return QuizRules{Items, {Scale, u"2"}, minutes, initial, LockOrder, red};
}

// Converts unit by unit, which keeps the text only for ASCII; digits and the colon are enough
// here.
std::string Narrow(TextView text)
{
    return std::string(text.begin(), text.end());
}

struct TimelineCase {
    int limit;
    int tick;
    const char *text;
};

void PrintTo(const TimelineCase &c, std::ostream *os)
{
    *os << c.limit << " min, tick " << c.tick;
}

class ClockTimelineTest : public ::testing::TestWithParam<TimelineCase>
{};

TEST_P(ClockTimelineTest, ShowsTheRemainingTimeAfterTick)
{
    const TimelineCase &c = GetParam();
    const QuizRules quiz = Quiz(c.limit, u"", false);
    FakeBoard board = BoardFor(quiz);
    QuizClock clock = StartClock(quiz);
    for (int i = 1; i <= c.tick; ++i) {
        // Even the tick that reaches "00:00" must return Rearm. With a limit of 10, tick 591
        // leaves 600 - 591 = 9 seconds, shown as "00:09", and tick 600 leaves none.
        ASSERT_EQ(Tick(quiz, clock, board), TickResult::Rearm) << "tick " << i;
    }
    EXPECT_EQ(Narrow(board.bar.at(BarLabel::TimeValue)), c.text);
    EXPECT_TRUE(board.locks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ClockTimelineTest,
    ::testing::Values(TimelineCase{10, 1, "09:59"}, TimelineCase{10, 55, "09:05"},
                      TimelineCase{10, 60, "09:00"}, TimelineCase{10, 61, "08:59"},
                      TimelineCase{10, 591, "00:09"}, TimelineCase{10, 600, "00:00"},
                      TimelineCase{7, 1, "06:59"}, TimelineCase{7, 411, "00:09"},
                      TimelineCase{7, 420, "00:00"}, TimelineCase{1, 1, "00:59"}),
    [](const auto &info) {
        return "Limit" + std::to_string(info.param.limit) + "Tick"
               + std::to_string(info.param.tick);
    });

struct TimeOverCase {
    const char *name;
    int limit;
    bool red;
};

void PrintTo(const TimeOverCase &c, std::ostream *os)
{
    *os << c.name;
}

class TimeOverTest : public ::testing::TestWithParam<TimeOverCase>
{};

TEST_P(TimeOverTest, TickAfterZeroLocksEverythingAndStops)
{
    const TimeOverCase &c = GetParam();
    const QuizRules quiz = Quiz(c.limit, u"", c.red);
    FakeBoard board = BoardFor(quiz);
    QuizClock clock = StartClock(quiz);
    // These ticks bring the clock to exactly 0:00, with the time not yet over; the next one ends
    // it.
    for (int i = 0; i < 60 * c.limit; ++i) {
        ASSERT_EQ(Tick(quiz, clock, board), TickResult::Rearm);
    }
    EXPECT_TRUE(board.redLabels.empty());

    EXPECT_EQ(Tick(quiz, clock, board), TickResult::TimeOver);
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"00:00");
    EXPECT_EQ(board.locks, (std::vector<FieldId>{2, 1}));
    EXPECT_EQ(board.reasons, (std::vector<LockReason>{LockReason::TimeUp, LockReason::TimeUp}));
    // The last tick borrows a minute before it tests for the end: 0:00 becomes -1:59, and the
    // clock is left that way.
    EXPECT_EQ(clock.Minutes, -1);
    EXPECT_EQ(clock.Seconds, 59);
    if (c.red) {
        EXPECT_EQ(board.redLabels,
                  (std::vector<BarLabel>{BarLabel::GradeValue, BarLabel::GradeCaption}));
    } else {
        EXPECT_TRUE(board.redLabels.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TimeOverTest,
                         ::testing::Values(TimeOverCase{"TenMinutesRed", 10, true},
                                           TimeOverCase{"SevenMinutesKeepColour", 7, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(QuizClock, StartWritesTheInitialTextAndTheFullLimit)
{
    const QuizRules quiz = Quiz(7, u"07:00", false);
    FakeBoard board = BoardFor(quiz);
    StartCountdown(quiz, board);
    EXPECT_EQ(board.bar.at(BarLabel::TimeValue), u"07:00");
    // The clock comes from the minute limit and not from the text written above; the two are
    // separate values in the rules.
    const QuizClock clock = StartClock(quiz);
    EXPECT_EQ(clock.Minutes, 7);
    EXPECT_EQ(clock.Seconds, 0);
}

// An answer that turns right in the last second counts only if its pass comes before the
// locking tick.
TEST(QuizClock, LastSecondAnswerCountsOnlyBeforeTheLockingTick)
{
    const QuizRules quiz = Quiz(1, u"01:00", false);
    for (const bool passFirst : {true, false}) {
        FakeBoard board = BoardFor(quiz);
        QuizClock clock = StartClock(quiz);
        int count = 0;
        // Sixty ticks take the one-minute clock to 0:00, with the fields still open.
        for (int i = 0; i < 60; ++i) {
            Tick(quiz, clock, board);
        }
        // Typed before the locking tick in both runs, since type() would ignore a read-only field.
        board.type(1, u":=");
        if (passFirst) {
            CheckPass(quiz, board, count);
        }
        ASSERT_EQ(Tick(quiz, clock, board), TickResult::TimeOver);
        // With passFirst, the item is already locked and must not count again. Without it, the
        // right text sits in a field locked by the time-out and must not count at all.
        CheckPass(quiz, board, count);
        CheckPass(quiz, board, count);
        EXPECT_EQ(count, passFirst ? 1 : 0) << "pass first: " << passFirst;
        EXPECT_EQ(board.grade(), passFirst ? u"5" : u"2");
    }
}

} // namespace
} // namespace corvane
