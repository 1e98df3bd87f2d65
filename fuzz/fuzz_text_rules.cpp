// Differential target: the engine's text rules against the naive reference, on arbitrary UTF-16
// (any unit values, lone surrogates included).
//
// Input: byte 0 picks the variations below, byte 1 where the units are split into the typed
// text and the expected text, and every following pair of bytes is one UTF-16 unit, low byte
// first.

#include "engine/text_rules.h"
#include "fuzz/reference_text_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using corvane::MatchRule;
using corvane::Text;
using corvane::TextView;
namespace ref = corvane::fuzz;

constexpr std::array<MatchRule, 3> AllRules
    = {MatchRule::Exact, MatchRule::Lower, MatchRule::Compact};

// Units that sit on the edges of the rules: the letters' borders, spaces that are not U+0020,
// look-alike capitals outside ASCII and both halves of a surrogate pair.
constexpr std::array<char16_t, 16> EdgeUnits = {
    u' ', u'A',  u'Z',   u'a',   u'z',   u'@',   u'[',   u'`',
    u'{', u'\t', 0x00A0, 0x212A, 0x0130, 0x041A, 0xD800, 0xDC00,
};

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckFolding(TextView text)
{
    Require(corvane::LowerAscii(text) == ref::ReferenceLowerAscii(text));
    Require(corvane::CompactLower(text) == ref::ReferenceCompactLower(text));
}

void CheckAgreement(MatchRule rule, TextView typed, TextView expected)
{
    Require(corvane::Matches(rule, typed, expected)
            == ref::ReferenceMatches(rule, typed, expected));
}

Text WithInserted(TextView text, std::size_t at, char16_t unit)
{
    Text result(text);
    result.insert(result.begin() + static_cast<std::ptrdiff_t>(at % (result.size() + 1)), unit);
    return result;
}

Text WithReplaced(TextView text, std::size_t at, char16_t unit)
{
    Text result(text);
    if (!result.empty()) {
        result[at % result.size()] = unit;
    }
    return result;
}

// An expected text built from the typed text by the reference must be reached by that text,
// and every small change to either side must be judged the same way by engine and reference.
void CheckNearMisses(MatchRule rule, TextView typed, std::uint8_t variation, std::size_t at)
{
    const Text built = ref::ReferencePrepare(rule, typed);
    Require(corvane::Matches(rule, typed, built));

    const char16_t edge = EdgeUnits[variation % EdgeUnits.size()];
    CheckAgreement(rule, typed, WithInserted(built, at, edge));
    CheckAgreement(rule, typed, WithReplaced(built, at, edge));
    CheckAgreement(rule, WithInserted(typed, at, edge), built);
    CheckAgreement(rule, WithReplaced(typed, at, edge), built);
    if (!built.empty()) {
        CheckAgreement(rule, typed, TextView(built).substr(0, built.size() - 1));
        CheckAgreement(rule, typed, TextView(built).substr(1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::uint8_t variation = size > 0 ? data[0] : 0;
    const std::uint8_t splitByte = size > 1 ? data[1] : 0;

    Text units;
    for (std::size_t i = 2; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    const std::size_t split = splitByte % (units.size() + 1);
    const TextView all(units);
    const TextView typed = all.substr(0, split);
    const TextView expected = all.substr(split);

    CheckFolding(typed);
    CheckFolding(expected);
    CheckFolding(all);

    for (const MatchRule rule : AllRules) {
        CheckAgreement(rule, typed, expected);
        CheckAgreement(rule, expected, typed);
        CheckNearMisses(rule, typed, variation, splitByte);
        CheckNearMisses(rule, expected, variation, splitByte);
    }
    return 0;
}
