#include "ui/widgets/bar_value_label.h"

namespace corvane::ui {

BarValueLabel::BarValueLabel(const QString &accessibleName, QWidget *parent)
    : QLabel(parent)
{
    // With a name of its own, QLabel::setText sends no name change (see the class comment).
    setAccessibleName(accessibleName);
}

} // namespace corvane::ui
