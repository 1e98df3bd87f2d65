#include "ui/access/reader_refresh.h"

#include "ui/widgets/answer_field.h"
#include "ui/widgets/reader_presence.h"

#include <QAccessible>
#include <QList>
#include <QWidget>

namespace corvane::ui {
namespace {

QAccessible::UpdateHandler s_platformUpdate = nullptr;

bool TellsNothing(const QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextSelectionChanged) {
        return false;
    }
    const auto *field = qobject_cast<const AnswerField *>(event->object());
    return field != nullptr && field->isLosingFocus();
}

void PassOn(QAccessibleEvent *event)
{
    if (TellsNothing(event)) {
        return;
    }
    // Qt hands an event to the platform only while no handler of its own is installed.
    QAccessible::installUpdateHandler(s_platformUpdate);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassOn);
}

} // namespace

void RenewAccessibleObjects(QWidget *root)
{
    if (!ReaderListens()) {
        return;
    }
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    // The reader drops the old objects from their parents' lists first, then takes in the new
    // ones, parents before children.
    for (QWidget *widget : widgets) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(widget)) {
            QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
    }
    for (QWidget *widget : widgets) {
        QAccessibleEvent made(widget, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

void FilterReaderEvents()
{
    static const bool installed = [] {
        s_platformUpdate = QAccessible::installUpdateHandler(&PassOn);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace corvane::ui
