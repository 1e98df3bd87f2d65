#pragma once

// The window frame's own texts, the same in every quiz (UTF-8).
namespace corvane::ui::texts {

inline constexpr const char *Caption = "Алгоритм и инструкции";
inline constexpr const char *GradeCaption = "Ваша оценка:";
inline constexpr const char *TimePlaceholder = "00:00";

// What assistive technology calls the bottom bar's values (Label2, Label4).
inline constexpr const char *TimeValueName = "Осталось времени";
inline constexpr const char *GradeValueName = "Ваша оценка";
// The accessible description of a field that the time-out locked.
inline constexpr const char *LockedByTimeOut = "Время вышло, поле только для чтения";

} // namespace corvane::ui::texts
