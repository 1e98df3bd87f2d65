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

// True when the field text, prepared by the rule, equals the expected text.
//
// The check pass calls this, not LowerAscii or CompactLower: they return new text, and a pass
// runs twice a second over every field, which must not allocate (a field may hold 32767 units,
// far past any short-string buffer). So the field text is folded here as it is compared, unit
// by unit with the same fold the two helpers use, and the engine's tests hold the outcome equal
// to comparing the helpers' result for every rule.
bool Matches(MatchRule rule, TextView fieldText, TextView expected);

} // namespace corvane
