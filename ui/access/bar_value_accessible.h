#pragma once

#include <QAccessible>

namespace corvane::ui {

// Qt's factory signature: what assistive technology sees of a BarValueLabel, static text with
// the shown text as its value and text content and no name (InstallAccessibility installs it).
QAccessibleInterface *BarValueFactory(const QString &className, QObject *object);

} // namespace corvane::ui
