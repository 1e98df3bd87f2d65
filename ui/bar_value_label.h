#pragma once

#include <QLabel>

namespace corvane::ui {

// A value of the bottom bar: the time left or the grade. Assistive technology knows it by the
// name of what it shows ("time left"), and reads the shown text as its value and text content
// whenever asked. It is never told of a change: the countdown rewrites the time every second,
// and a screen reader must not announce that.
//
// A plain QLabel would not do: without an accessible name it reports every setText as a name
// change, and with one its accessible name hides the text it shows.
class BarValueLabel : public QLabel
{
    Q_OBJECT

public:
    BarValueLabel(const QString &accessibleName, QWidget *parent);
};

} // namespace corvane::ui
