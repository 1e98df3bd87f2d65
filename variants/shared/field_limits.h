#pragma once

// The length limits of the answer fields, each with the words a screen reader says of it after
// the field's name. The words are made from the length itself, so a limit changed in a table
// is heard as it is typed.
#include "ui/content/quiz_content.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace corvane::shared {
namespace limit_words {

inline constexpr std::string_view One = "один знак";
inline constexpr std::string_view AtMostBefore = "не более ";
inline constexpr std::string_view AtMostAfter = " знаков";

constexpr std::size_t DigitsOf(int number)
{
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

// "не более 7 знаков", as a null-terminated UTF-8 text.
template <int Length>
constexpr auto AtMost()
{
    static_assert(Length >= 1, "a field takes at least one character");
    constexpr std::size_t digits = DigitsOf(Length);
    std::array<char, AtMostBefore.size() + digits + AtMostAfter.size() + 1> text{};
    std::size_t at = 0;
    for (const char c : AtMostBefore) {
        text[at++] = c;
    }
    int rest = Length;
    for (std::size_t digit = digits; digit > 0; --digit) {
        text[at + digit - 1] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    at += digits;
    for (const char c : AtMostAfter) {
        text[at++] = c;
    }
    return text;
}

template <int Length>
inline constexpr auto AtMostText = AtMost<Length>();

} // namespace limit_words

// A field that takes at most Length characters of any kind.
template <int Length>
inline constexpr ui::FieldLimit AtMost{
    Length, Length == 1 ? limit_words::One.data() : limit_words::AtMostText<Length>.data()};

// A one-character field that takes the number of a property.
inline constexpr ui::FieldLimit OneDigit{1, "одна цифра"};

} // namespace corvane::shared
