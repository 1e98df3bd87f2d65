#pragma once

#include <QString>

// What a screen reader is told in the window's own words, the same in every quiz (UTF-8).
namespace corvane::ui::spoken {

// Nothing said has a colon where the screen shows one: speech reads a colon out as a word
// ("двоеточие").

// The accessible description of a field that the time-out locked.
inline constexpr const char *LockedByTimeOut = "Время вышло, поле только для чтения";
// Said once at the time-out, wherever the focus is; %1 is the grade as said.
inline constexpr const char *TimeUpNotice = "Время вышло. Итоговая оценка %1";
// Said with a lock that changed the grade; %1 is the grade as said.
inline constexpr const char *GradeNews = "Ваша оценка %1";
// How the sign of a grade such as "3-" or "2+" is said.
inline constexpr const char *GradeMinus = " с минусом";
inline constexpr const char *GradePlus = " с плюсом";

// A value of the bottom bar as said: a grade's sign in words ("3-" as "3 с минусом", "2+" as
// "2 с плюсом"), where punctuation read out would be a dash, or nothing at all; a caption
// without the colon that sets it off from its value on the screen ("Время:" as "Время").
QString BarValue(const QString &shown);

} // namespace corvane::ui::spoken
