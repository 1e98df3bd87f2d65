/*
 * Compares typed text with an expected answer, folding only ASCII capitals and, for the compact
 * rule, skipping plain spaces. Matching folds unit by unit as it reads, so it builds no copy. The
 * expected side is never folded.
 */
#include "engine/text_rules.h"

namespace corvane {
namespace {

constexpr char16_t FoldAscii(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

constexpr char16_t Space = u' ';

bool MatchesLower(TextView text, TextView expected)
{
    // Folding maps one unit to one unit, so different lengths can never match.
    if (text.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (FoldAscii(text[i]) != expected[i]) {
            return false;
        }
    }
    return true;
}

bool MatchesCompact(TextView text, TextView expected)
{
    std::size_t next = 0;
    for (const char16_t unit : text) {
        if (unit == Space) {
            continue;
        }
        // The end test must come first: for "end;;" against "end;", next is already 4 at the
        // second semicolon, past the last index.
        if (next == expected.size() || FoldAscii(unit) != expected[next]) {
            return false;
        }
        ++next;
    }
    // Rejects text that ran out early: "en" against "end;" stops at 2.
    return next == expected.size();
}

} // namespace

Text LowerAscii(TextView text)
{
    Text result(text);
    for (char16_t &unit : result) {
        unit = FoldAscii(unit);
    }
    return result;
}

Text CompactLower(TextView text)
{
    Text result;
    result.reserve(text.size());
    for (const char16_t unit : text) {
        if (unit != Space) {
            result.push_back(FoldAscii(unit));
        }
    }
    return result;
}

bool Matches(MatchRule rule, TextView fieldText, TextView expected)
{
    switch (rule) {
    case MatchRule::Exact:
        return fieldText == expected;
    case MatchRule::Lower:
        return MatchesLower(fieldText, expected);
    case MatchRule::Compact:
        return MatchesCompact(fieldText, expected);
    }
    return false;
}

} // namespace corvane
