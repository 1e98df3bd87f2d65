#pragma once

#include <QAccessible>

namespace corvane::ui {

// What assistive technology sees of the bottom bar's values: the bar reads as it looks, its
// captions without their colons ("Время 09:15 Ваша оценка 2"), and no value change is one a reader
// would announce, since the countdown rewrites the time every second. A reader that read the bar
// keeps what it read until it hears of a change, so every new value is reported as a change of the
// label's text, which no reader announces for a label that does not have the focus.

// Qt's factory signature: a BarValueLabel as static text with the shown text as its value and
// text content and no name: a plain label's accessible name would hide the text it shows.
QAccessibleInterface *BarValueFactory(const QString &className, QObject *object);

// Tells a listening reader that the label's text changed from before to what it shows now.
void ReportBarValue(QObject *label, const QString &before, const QString &now);

} // namespace corvane::ui
