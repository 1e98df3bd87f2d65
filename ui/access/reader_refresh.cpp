#include "ui/access/reader_refresh.h"

#include "ui/widgets/answer_field.h"
#include "ui/widgets/reader_presence.h"

#include <QAccessible>
#include <QTabBar>
#include <QWidget>

namespace corvane::ui {
namespace {

QAccessible::UpdateHandler s_platformUpdate = nullptr;

bool TellsNothing(const QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *field = qobject_cast<const AnswerField *>(event->object());
        return field != nullptr && field->isChangingFocus();
    }
    // A page shown while the focus is elsewhere: the focus goes into the page, and that is
    // what the student hears. A reader takes the tabs' new selection for news of its own, and
    // late (Orca 48 handles it after the focus, and ends a review of the screen begun since).
    if (event->type() == QAccessible::Selection) {
        const auto *tabs = qobject_cast<const QTabBar *>(event->object());
        return tabs != nullptr && !tabs->hasFocus();
    }
    return false;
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
    // The reader hears of the widget only: it drops the old object, with all it knew of what
    // lies inside, and asks the new one for its contents, which are new objects too. So much
    // as one event per widget inside would keep it busy for a second.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(root)) {
        QAccessibleEvent gone(root, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    for (QWidget *inside : root->findChildren<QWidget *>()) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(inside)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
    }
    QAccessibleEvent made(root, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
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
