#include "ui/widgets/bar_value_label.h"

namespace corvane::ui {

BarValueLabel::BarValueLabel(const QString &accessibleName, QWidget *parent)
    : QLabel(parent)
{
    // A label with no accessible name reports every new text as a change of its name, the
    // one change a screen reader announces of a label: the countdown would be read out.
    setAccessibleName(accessibleName);
}

void BarValueLabel::showValue(const QString &value)
{
    const QString before = text();
    setText(value);
    adjustSize();
    emit valueChanged(before);
}

} // namespace corvane::ui
