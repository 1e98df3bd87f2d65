#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Answers are held as UTF-16 code units, the same units the window's text fields store, so the
// engine compares exactly what the student typed without a conversion that could replace or
// normalise anything (a lone surrogate stays a lone surrogate and simply matches nothing).
using Text = std::u16string;
using TextView = std::u16string_view;

enum class MatchRule {
    Exact,   // character for character
    Lower,   // after LowerAscii
    Compact, // after CompactLower
};

// Folds only the 26 ASCII capitals A-Z; every other unit (Cyrillic, U+0130, U+212A, ...) stays.
Text LowerAscii(TextView text);

// LowerAscii, then every U+0020 removed; tabs, no-break spaces and the like remain.
Text CompactLower(TextView text);

// True when the field text, prepared by the rule, equals the expected text. Works in place:
// the check pass calls it twice a second and it must not allocate.
bool Matches(MatchRule rule, TextView fieldText, TextView expected);

} // namespace corvane
