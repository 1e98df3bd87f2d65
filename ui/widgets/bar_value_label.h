#pragma once

#include <QLabel>

namespace corvane::ui {

// A value of the bottom bar: the time left or the grade. Assistive technology reads the shown
// text as its text content and value whenever asked, and finds what it shows ("time left")
// as its description; so the bar reads as it looks: "Время: 09:15 Ваша оценка: 2". It is never told
// of a change: the countdown rewrites the time every second, and a screen reader must not announce
// that.
//
// A plain QLabel would not do: without an accessible name it reports every setText as a name
// change, and with one its accessible name hides the text it shows. This one keeps the widget's
// accessible name, which silences the change, but does not show it as its name.
class BarValueLabel : public QLabel
{
    Q_OBJECT

public:
    BarValueLabel(const QString &accessibleName, QWidget *parent);
};

} // namespace corvane::ui
