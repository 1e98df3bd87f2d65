#pragma once

#include "engine/text_rules.h"

#include <cstdlib>

// Deliberately naive versions of the text rules, written without looking at how the engine does
// it: one obvious loop each, building new strings, so that a clever in-place engine can be
// compared against something whose correctness is evident at a glance.
namespace corvane::fuzz {

inline Text ReferenceLowerAscii(TextView text)
{
    Text result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit >= 65 && unit <= 90) { // 'A'..'Z'
            unit = static_cast<char16_t>(unit + 32);
        }
        result += unit;
    }
    return result;
}

inline Text ReferenceCompactLower(TextView text)
{
    const Text lowered = ReferenceLowerAscii(text);
    Text result;
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        if (lowered[i] != 32) { // only the plain space
            result += lowered[i];
        }
    }
    return result;
}

inline Text ReferencePrepare(MatchRule rule, TextView text)
{
    switch (rule) {
    case MatchRule::Exact:
        return Text(text);
    case MatchRule::Lower:
        return ReferenceLowerAscii(text);
    case MatchRule::Compact:
        return ReferenceCompactLower(text);
    }
    std::abort();
}

inline bool ReferenceMatches(MatchRule rule, TextView fieldText, TextView expected)
{
    return ReferencePrepare(rule, fieldText) == expected;
}

} // namespace corvane::fuzz
