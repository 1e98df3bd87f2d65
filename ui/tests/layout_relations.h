#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace corvane::ui::testing {

// Relations between controls that hold for any right layout, whatever the exact numbers.
// Each returns an empty text when the relation holds, and otherwise what is wrong.

// The confirmation stands to the right of its field, level with it (middles at most a few
// pixels apart), and covers no field of its page.
QString BesideProblem(const QWidget &window, const QString &confirmation, const QString &field);

// The confirmation stands below every field of its item and covers no field of its page.
QString BelowProblem(const QWidget &window, const QString &confirmation, const QStringList &fields);

// Every pixel of the control lies inside the frame's inner area.
QString InsideProblem(const QWidget &window, const QString &control, const QString &frame);

} // namespace corvane::ui::testing
