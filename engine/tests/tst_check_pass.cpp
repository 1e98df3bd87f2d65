/*
 * Tests one check pass and the grade lookup on an in-memory board, with no window. The pass tests
 * share a fixture: they type into the board, run passes over a three-item quiz, then compare the
 * count, the recorded calls and the grade. Count and board live on between passes, so a test can
 * show that a repeated pass scores nothing twice. The lookup tests call GradeFor directly, with
 * counts on and just outside the edges of its bands.
 */
#include "engine/check_pass.h"
#include "engine/testing/fake_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

using testing::BoardFor;
using testing::FakeBoard;

using enum MatchRule;

// A small quiz with a one-field item on each side of a four-field one.
constexpr AnswerItem Items[] = {
    Item(8, Check{1, Exact, u":="}),
    Item(34, Check{12, Exact, u"2"}, Check{13, Exact, u"3"}, Check{14, Exact, u"4"},
         Check{15, Exact, u"1"}),
    Item(10, Check{3, Lower, u"integer"}),
};
// One band for each count from 1 to 3. Count 0 has none, so a board with nothing right keeps its
// grade.
constexpr GradeBand Scale[] = {{1, 1, u"3"}, {2, 2, u"4"}, {3, 3, u"5"}};
constexpr FieldId LockOrder[] = {12, 13, 14, 15, 3, 1};
constexpr QuizRules Quiz{Items, {Scale, u"2"}, 1, u"01:00", LockOrder, false};

class CheckPassTest : public ::testing::Test
{
protected:
    FakeBoard board = BoardFor(Quiz);
    int count = 0;

    void pass() { CheckPass(Quiz, board, count); }
    // Only "1" as last completes the item; other text leaves three right fields and one wrong.
    void typeFourFieldItem(TextView last)
    {
        board.type(12, u"2");
        board.type(13, u"3");
        board.type(14, u"4");
        board.type(15, last);
    }
};

TEST_F(CheckPassTest, EmptyBoardCountsNothingAndLeavesTheGradeAlone)
{
    pass();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(board.locks.empty());
    EXPECT_TRUE(board.shown.empty());
    EXPECT_EQ(board.barWrites, 0);
    EXPECT_EQ(board.grade(), u"2");
}

TEST_F(CheckPassTest, FourFieldItemIsAllOrNothing)
{
    typeFourFieldItem(u"9");
    pass();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(board.locks.empty());
    EXPECT_TRUE(board.shown.empty());

    // This typing works only because the failed pass locked nothing: type() leaves a read-only
    // field unchanged.
    board.type(15, u"1");
    pass();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(board.locks, (std::vector<FieldId>{12, 13, 14, 15}));
    EXPECT_EQ(board.reasons, std::vector<LockReason>(4, LockReason::Answered));
    EXPECT_EQ(board.shown, std::vector<LabelId>{34});
    EXPECT_EQ(board.grade(), u"3");
}

TEST_F(CheckPassTest, StopsAnItemAtItsFirstMismatch)
{
    board.type(12, u"2");
    board.type(13, u"x");
    board.type(14, u"4");
    board.type(15, u"1");
    pass();
    // Field 1 fails, then 12 matches and 13 fails, so 14 and 15 are never read.
    EXPECT_EQ(board.reads, (std::vector<FieldId>{1, 12, 13, 3}));
}

TEST_F(CheckPassTest, SecondPassOverUnchangedBoardChangesNothing)
{
    board.type(1, u":=");
    board.type(3, u"INTEGER");
    pass();
    ASSERT_EQ(count, 2);
    // Copies, not references: a reference would compare the board's record with itself and hide a
    // lock added by the second pass.
    const auto locks = board.locks;
    const auto shown = board.shown;

    pass();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(board.locks, locks);
    EXPECT_EQ(board.shown, shown);
    EXPECT_EQ(board.grade(), u"4");
}

TEST_F(CheckPassTest, GradeIsWrittenOnEveryPassOnceABandCoversTheCount)
{
    board.type(1, u":=");
    pass();
    pass();
    pass();
    // The count stays 1 after the first pass, yet each of the three passes writes "3" again.
    EXPECT_EQ(board.barWrites, 3);
}

TEST_F(CheckPassTest, MatchingItemWithLockedLeadFieldIsNotCounted)
{
    // The time-out locked the field before the answer was judged.
    board.type(1, u":=");
    // Set directly, because lockField would record a call and fail the check for empty locks
    // below.
    board.fields.at(1).readOnly = true;
    pass();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(board.shown.empty());
    EXPECT_TRUE(board.locks.empty());
}

TEST_F(CheckPassTest, OnlyTheLeadFieldDecidesWhetherAnItemIsOpen)
{
    // A locked field that is not the lead does not close the item.
    typeFourFieldItem(u"1");
    board.fields.at(13).readOnly = true;
    pass();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(board.shown, std::vector<LabelId>{34});
}

TEST_F(CheckPassTest, CountNeverExceedsTheItemCount)
{
    board.type(1, u":=");
    board.type(3, u"integer");
    typeFourFieldItem(u"1");
    for (int i = 0; i < 5; ++i) {
        pass();
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(board.grade(), u"5");
    // This is item order, not typing order: field 3 was typed before fields 12 to 15, yet label 34
    // precedes 10.
    EXPECT_EQ(board.shown, (std::vector<LabelId>{8, 34, 10}));
}

TEST_F(CheckPassTest, CountWithoutBandLeavesTheLastGrade)
{
    constexpr GradeBand gapped[] = {{1, 1, u"3"}, {3, 3, u"5"}};
    const QuizRules quiz{Items, {gapped, u"2"}, 1, u"01:00", LockOrder, false};
    board.type(1, u":=");
    CheckPass(quiz, board, count);
    EXPECT_EQ(board.grade(), u"3");
    board.type(3, u"integer");
    CheckPass(quiz, board, count);
    EXPECT_EQ(count, 2);
    // Count 2 falls in the gap between the bands, so "3" stays and the start text "2" does not
    // come back.
    EXPECT_EQ(board.grade(), u"3");
}

struct GradeCase {
    int count;
    const char16_t *grade; // nullptr: no band
};

void PrintTo(const GradeCase &c, std::ostream *os)
{
    *os << "count " << c.count;
}

class GradeForTest : public ::testing::TestWithParam<GradeCase>
{};

TEST_P(GradeForTest, FindsTheBandOrNothing)
{
    constexpr GradeBand scale[] = {{1, 3, u"2"}, {4, 6, u"3-"}, {7, 7, u"3"}};
    const GradeCase &c = GetParam();
    const auto grade = GradeFor({scale, u"2"}, c.count);
    if (c.grade == nullptr) {
        EXPECT_FALSE(grade.has_value());
    } else {
        // ASSERT leaves the test on failure, so the dereference below has a value.
        ASSERT_TRUE(grade.has_value());
        EXPECT_EQ(*grade, TextView(c.grade));
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, GradeForTest,
                         ::testing::Values(GradeCase{-1, nullptr}, GradeCase{0, nullptr},
                                           GradeCase{1, u"2"}, GradeCase{3, u"2"},
                                           GradeCase{4, u"3-"}, GradeCase{6, u"3-"},
                                           GradeCase{7, u"3"}, GradeCase{8, nullptr}),
                         [](const auto &info) {
                             // GoogleTest names cannot hold a minus sign, so the count is shifted
                             // by one: -1 becomes Count0 and 8 becomes Count9.
                             return "Count" + std::to_string(info.param.count + 1);
                         });

} // namespace
} // namespace corvane
