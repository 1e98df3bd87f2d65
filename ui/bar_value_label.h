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
//
// A reader that read the bar keeps what it read until it hears of a change, so every new
// value is reported as a change of the label's text, which no reader announces for a label
// that does not have the focus.
class BarValueLabel : public QLabel
{
    Q_OBJECT

public:
    // How a reader says the value: as shown, or as a grade, whose sign is said in words.
    enum class Speech {
        AsShown,
        AsGrade,
    };

    BarValueLabel(const QString &accessibleName, Speech speech, QWidget *parent);

    // Shows the value, sized to it.
    void showValue(const QString &value);
    // The value as a reader says it.
    QString spoken() const;

private:
    Speech m_speech;
};

// A grade as said: "3-" as "3 с минусом", "2+" as "2 с плюсом"; punctuation read out would
// be a dash, or nothing at all.
QString SpokenGrade(const QString &grade);

} // namespace corvane::ui
