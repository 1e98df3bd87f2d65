#pragma once

// The window frame's own texts, the same in every quiz (UTF-8).
namespace corvane::ui::texts {

inline constexpr const char *Caption = "Алгоритм и инструкции";
inline constexpr const char *GradeCaption = "Ваша оценка:";
inline constexpr const char *TimePlaceholder = "00:00";

// What assistive technology calls the bottom bar's values (Label2, Label4).
inline constexpr const char *TimeValueName = "Осталось времени";
inline constexpr const char *GradeValueName = "Ваша оценка";

} // namespace corvane::ui::texts
