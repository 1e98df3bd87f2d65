#include "ui/widgets/bar_value_label.h"

#include "ui/widgets/reader_presence.h"

#include <QAccessible>

namespace corvane::ui {

BarValueLabel::BarValueLabel(const QString &accessibleName, QWidget *parent)
    : QLabel(parent)
{
    // With a name of its own, QLabel::setText sends no name change (see the class comment).
    setAccessibleName(accessibleName);
}

void BarValueLabel::showValue(const QString &value, const QString &said)
{
    const QString before = spoken();
    m_spoken = said;
    setText(value);
    adjustSize();
    if (ReaderListens()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, m_spoken);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace corvane::ui
