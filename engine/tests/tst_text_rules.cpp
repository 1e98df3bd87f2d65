/*
 * Tests how typed text is matched against an expected answer under each rule, and the folding
 * functions that spell the same rules out. Each row of the rule table goes through both the
 * in-place matcher and a folded copy compared with ==, so the two ways cannot drift apart
 * unnoticed on those inputs. A second table checks the folded texts themselves. The last tests
 * cover every UTF-16 unit and a long input.
 */
#include "engine/text_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// The expected text is compared as it stands, so for Lower and Compact it must already be in
// folded form; only the typed text is folded.
struct RuleCase {
    const char *name;
    MatchRule rule;
    TextView typed;
    TextView expected;
    bool matches;
};

// The folding of a rule written out, to show that the in-place matcher agrees with it.
Text Prepared(MatchRule rule, TextView typed)
{
    switch (rule) {
    case MatchRule::Exact:
        return Text(typed);
    case MatchRule::Lower:
        return LowerAscii(typed);
    case MatchRule::Compact:
        return CompactLower(typed);
    }
    // Reached only by a value that is none of the enumerators; each case above returns.
    return {};
}

// Many rows are near misses that look right on screen, such as a Latin "o" inside a Cyrillic word
// or a Cyrillic "а" for "a". Others are characters that full Unicode lowercasing would turn into
// ASCII: the Kelvin sign U+212A maps to "k", but ASCII folding leaves it alone. Tabs and no-break
// spaces show that Compact drops U+0020 and no other blank.
const RuleCase RuleCases[] = {
    {"ExactEqual", MatchRule::Exact, u":=", u":=", true},
    {"ExactLeadingSpace", MatchRule::Exact, u" :=", u":=", false},
    {"ExactTrailingSpace", MatchRule::Exact, u":= ", u":=", false},
    {"ExactEmpty", MatchRule::Exact, u"", u":=", false},
    {"ExactPrefix", MatchRule::Exact, u":", u":=", false},
    {"ExactCyrillic", MatchRule::Exact, u"конечная", u"конечная", true},
    {"ExactCyrillicCapital", MatchRule::Exact, u"Конечная", u"конечная", false},
    {"ExactLatinLookalike", MatchRule::Exact, u"кoнечная", u"конечная", false},
    {"ExactCase", MatchRule::Exact, u"A", u"a", false},
    {"LowerMixed", MatchRule::Lower, u"Integer", u"integer", true},
    {"LowerCapitals", MatchRule::Lower, u"INTEGER", u"integer", true},
    {"LowerTrailingSpace", MatchRule::Lower, u"integer ", u"integer", false},
    {"LowerInnerSpace", MatchRule::Lower, u"inte ger", u"integer", false},
    {"LowerSemicolon", MatchRule::Lower, u"INTEGER;", u"integer;", true},
    {"LowerMissingSemicolon", MatchRule::Lower, u"integer", u"integer;", false},
    {"LowerCyrillicCapital", MatchRule::Lower, u"Конечная", u"конечная", false},
    {"LowerKelvinSign", MatchRule::Lower, u"\u212A", u"k", false},
    {"LowerDottedCapitalI", MatchRule::Lower, u"\u0130nteger", u"integer", false},
    {"LowerFullWidth", MatchRule::Lower, u"\uFF29nteger", u"integer", false},
    {"LowerCyrillicA", MatchRule::Lower, u"\u0430", u"a", false},
    {"LowerCyrillicO", MatchRule::Lower, u"d\u043E", u"do", false},
    {"LowerCyrillicE", MatchRule::Lower, u"\u0435lse", u"else", false},
    {"LowerCyrillicEs", MatchRule::Lower, u"\u0441", u"c", false},
    {"LowerCyrillicEr", MatchRule::Lower, u"\u0440", u"p", false},
    {"LowerCyrillicHa", MatchRule::Lower, u"\u0445", u"x", false},
    {"LowerCombiningMark", MatchRule::Lower, u"e\u0301lse", u"else", false},
    {"LowerLoneSurrogate", MatchRule::Lower, u"do\xD800", u"do", false},
    {"CompactSpaced", MatchRule::Compact, u"Var X, I : Integer;", u"varx,i:integer;", true},
    {"CompactNoSemicolon", MatchRule::Compact, u"var x, i : integer", u"varx,i:integer;", false},
    {"CompactOnlySpaces", MatchRule::Compact, u"   ", u"", true},
    {"CompactLeadingTrailing", MatchRule::Compact, u"  end;  ", u"end;", true},
    {"CompactSpaceBeforeSemicolon", MatchRule::Compact, u"END ;", u"end;", true},
    {"CompactFullStop", MatchRule::Compact, u"end.", u"end;", false},
    {"CompactLonger", MatchRule::Compact, u"end;;", u"end;", false},
    {"CompactShorter", MatchRule::Compact, u"en", u"end;", false},
    {"CompactTab", MatchRule::Compact, u"end\t;", u"end;", false},
    {"CompactNoBreakSpace", MatchRule::Compact, u"end\u00A0;", u"end;", false},
    {"CompactIdeographicSpace", MatchRule::Compact, u"end\u3000;", u"end;", false},
    {"CompactTypographicDash", MatchRule::Compact, u"x := x + i else x := x \u2013 i;",
     u"x:=x+ielsex:=x-i;", false},
    {"CompactHyphenMinus", MatchRule::Compact, u"X := X + I ELSE x:=x-i ;", u"x:=x+ielsex:=x-i;",
     true},
    {"CompactLoop", MatchRule::Compact, u"For i := 1 To 10 Do", u"fori:=1to10do", true},
    {"CompactKelvinSign", MatchRule::Compact, u"\u212A", u"k", false},
};

void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.name;
}

class RuleTest : public ::testing::TestWithParam<RuleCase>
{};

TEST_P(RuleTest, MatchesAsTheFoldedTextCompares)
{
    const RuleCase &c = GetParam();
    EXPECT_EQ(Matches(c.rule, c.typed, c.expected), c.matches);
    // Checks the table against the written-out folding as well, so a wrong row fails here even if
    // the matcher agrees with it.
    EXPECT_EQ(Prepared(c.rule, c.typed) == c.expected, c.matches);
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleTest, ::testing::ValuesIn(RuleCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct FoldCase {
    const char *name;
    TextView input;
    TextView lower;
    TextView compact;
};

const FoldCase FoldCases[] = {
    {"Empty", u"", u"", u""},
    {"AsciiCapitals", u"ABCXYZ", u"abcxyz", u"abcxyz"},
    {"NeighboursOfCapitals", u"@[`{", u"@[`{", u"@[`{"},
    {"DigitsAndSigns", u"X := 0;", u"x := 0;", u"x:=0;"},
    {"CyrillicUnchanged", u"ЁЖ Ая", u"ЁЖ Ая", u"ЁЖАя"},
    {"OnlySpaceDropped", u"a\tb\u00A0c d", u"a\tb\u00A0c d", u"a\tb\u00A0cd"},
    {"LoneSurrogatesKept", u"\xDC00 A\xD800", u"\xDC00 a\xD800",
     u"\xDC00"
     u"a\xD800"},
    {"KelvinAndDottedI", u"\u212A\u0130", u"\u212A\u0130", u"\u212A\u0130"},
};

void PrintTo(const FoldCase &c, std::ostream *os)
{
    *os << c.name;
}

class FoldTest : public ::testing::TestWithParam<FoldCase>
{};

TEST_P(FoldTest, FoldsOnlyAsciiCapitalsAndDropsOnlySpaces)
{
    const FoldCase &c = GetParam();
    EXPECT_EQ(LowerAscii(c.input), c.lower);
    EXPECT_EQ(CompactLower(c.input), c.compact);
}

INSTANTIATE_TEST_SUITE_P(Folding, FoldTest, ::testing::ValuesIn(FoldCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TextRules, EveryUnitOutsideAsciiCapitalsIsKept)
{
    // The counter is wider than char16_t on purpose: a 16-bit one would wrap from 0xFFFF to 0 and
    // the loop would never end.
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t in = static_cast<char16_t>(unit);
        const char16_t expected
            = (in >= u'A' && in <= u'Z') ? static_cast<char16_t>(in + (u'a' - u'A')) : in;
        // The explicit length of 1 makes unit 0 count as text and not as a terminator.
        ASSERT_EQ(LowerAscii(TextView(&in, 1)), Text(1, expected)) << "unit " << unit;
    }
}

TEST(TextRules, MegabyteInputIsFoldedWhole)
{
    // That is 1,048,576 units, alternating "A" and space, so Lower keeps them all and Compact
    // keeps exactly half, 524,288.
    constexpr std::size_t Size = 1 << 20;
    Text big;
    big.reserve(Size);
    for (std::size_t i = 0; i < Size; ++i) {
        big.push_back(i % 2 == 0 ? u'A' : u' ');
    }
    const Text lower = LowerAscii(big);
    const Text compact = CompactLower(big);
    EXPECT_EQ(lower.size(), Size);
    EXPECT_EQ(compact, Text(Size / 2, u'a'));
    EXPECT_TRUE(Matches(MatchRule::Compact, big, compact));
    EXPECT_TRUE(Matches(MatchRule::Lower, big, lower));
    // The same text fails under Exact because its capitals are not folded.
    EXPECT_FALSE(Matches(MatchRule::Exact, big, lower));
}

} // namespace
} // namespace corvane
