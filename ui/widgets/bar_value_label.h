#pragma once

#include <QLabel>

namespace corvane::ui {

// A value of the bottom bar: the time left or the grade, or a caption beside one. Its
// accessible name says what it shows ("time left"); setting a value tells who listens what it
// was before.
class BarValueLabel : public QLabel
{
    Q_OBJECT

public:
    BarValueLabel(const QString &accessibleName, QWidget *parent);

    // Shows the value, sized to it.
    void showValue(const QString &value);

signals:
    void valueChanged(const QString &before);
};

} // namespace corvane::ui
