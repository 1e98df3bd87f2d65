#pragma once

// The window frame's own texts, the same in every quiz (UTF-8).
namespace corvane::ui::texts {

inline constexpr const char *Caption = "Алгоритм и инструкции";
inline constexpr const char *GradeCaption = "Ваша оценка:";
inline constexpr const char *TimePlaceholder = "00:00";

// What assistive technology calls the bottom bar's values (Label2, Label4).
inline constexpr const char *TimeValueName = "Осталось времени";
inline constexpr const char *GradeValueName = "Ваша оценка";
// What is said has no colon where the screen would show one: speech reads a colon out as a
// word ("двоеточие").
// The accessible description of a field that the time-out locked.
inline constexpr const char *LockedByTimeOut = "Время вышло, поле только для чтения";
// Said once at the time-out, wherever the focus is; %1 is the grade as said.
inline constexpr const char *TimeUpNotice = "Время вышло. Итоговая оценка %1";
// Said with a lock that changed the grade; %1 is the grade as said.
inline constexpr const char *GradeNews = "Ваша оценка %1";
// How the sign of a grade such as "3-" or "2+" is said.
inline constexpr const char *GradeMinus = " с минусом";
inline constexpr const char *GradePlus = " с плюсом";

} // namespace corvane::ui::texts
