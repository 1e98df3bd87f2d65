// A small quiz whose tables are compiled once as they stand and once with each kind of slip
// a hand-written table can carry (CONTENT_FAULT names it); every slip must stop the build.
#include "ui/content/content_checks.h"

namespace {

using namespace corvane;
using namespace corvane::ui;

#ifndef CONTENT_FAULT
#define CONTENT_FAULT 0
#endif
// The number is a constant expression, so each table entry picks its variant at compile time; the
// default 0 matches no fault.
#define FAULT(n) (CONTENT_FAULT == (n))

constexpr Control FirstPage[] = {
    Label("Label5", {8, 8, 300, 40}, "a word to cover", 19).wrapped(),
    Field("Edit1", {8, 8, 40, 20}).over("Label5", FAULT(8) ? "nothing" : "word"),
    Confirmation(FAULT(1) ? "Edit1" : "Label6", {8, 60, 80, 20}, "right", 19),
};

constexpr Control SecondPage[] = {
    Field(FAULT(2) ? "Label4" : "Edit2", {8, 8, 40, 20}),
    FAULT(9) ? Field("Edit3", {8, 40, 40, 20}).limited({1, "one sign"}).described("a sign")
             : Field("Edit3", {8, 40, 40, 20}).limited({1, "one sign"}),
    FAULT(4) ? Label("Label7", {8, 60, 80, 20}, "shown", 19)
             : Confirmation("Label7", {8, 60, 80, 20}, "right", 19),
};

constexpr Page Pages[] = {
    {"TabSheet1", "1", FirstPage},
    {"TabSheet2", "2", SecondPage},
};

using enum MatchRule;
constexpr AnswerItem Items[] = {
    Item(6, Check{1, Exact, u"a"}),
    Item(7, Check{2, Exact, u"b"}, Check{3, Exact, u"c"}, Check{FAULT(3) ? 9 : 2, Exact, u"b"},
         Check{3, Exact, u"c"}),
};

// With two items the bands are 1 to 1 and 2 to 2; fault 7 makes both hold 2, fault 6 ends the last
// at 3.
constexpr GradeBand Scale[] = {
    {1, FAULT(7) ? 2 : 1, u"3"},
    {2, FAULT(6) ? 3 : 2, u"5"},
};

constexpr FieldId FullOrder[] = {1, 2, 3};
// As long as FullOrder, but field 2 stands twice and field 3 is left out, so comparing lengths
// would not tell them apart.
constexpr FieldId ShortOrder[] = {1, 2, 2};

constexpr QuizRules Rules{
    .items = Items,
    .scale = {.bands = Scale, .startText = u"2"},
    .timeLimitMinutes = 1,
    .initialTimeText = FAULT(10) ? u"10:00" : u"01:00",
    .lockOrder = FAULT(5) ? std::span<const FieldId>(ShortOrder) : FullOrder,
    .gradeTurnsRed = false,
};

static_assert(ContentIsConsistent(Pages, Rules));

// Two pages and one minute.
static_assert(IntroIsTrue(FAULT(11) ? "a quiz of 2 pages, 10 minutes"
                                    : "a quiz of 2 pages, 1 minute",
                          Pages, Rules));

} // namespace
