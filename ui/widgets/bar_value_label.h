#pragma once

#include <QLabel>

namespace corvane::ui {

// A value of the bottom bar: the time left or the grade. Assistive technology reads the shown
// text as its text content and value whenever asked, and finds what it shows ("time left")
// as its description; so the bar reads as it looks: "Время 09:15 Ваша оценка 2" (the captions
// said without their colons). It never
// reports a change a reader would announce: the countdown rewrites the time every second.
//
// A plain QLabel would not do: without an accessible name it reports every setText as a name
// change, and with one its accessible name hides the text it shows. This one keeps the widget's
// accessible name, which silences the change, but does not show it as its name.
//
// A reader that read the bar keeps what it read until it hears of a change, so every new
// value is reported as a change of the label's text, which no reader announces for a label
// that does not have the focus.
class BarValueLabel : public QLabel
{
    Q_OBJECT

public:
    BarValueLabel(const QString &accessibleName, QWidget *parent);

    // Shows the value, sized to it; said is how a reader says it (a grade's sign in words,
    // where punctuation read out would be a dash, or nothing at all).
    void showValue(const QString &value, const QString &said);
    QString spoken() const { return m_spoken.isEmpty() ? text() : m_spoken; }

private:
    QString m_spoken;
};

} // namespace corvane::ui
