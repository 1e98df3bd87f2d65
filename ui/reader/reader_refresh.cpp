#include "ui/reader/reader_refresh.h"

#include "ui/reader/reader_presence.h"
#include "ui/widgets/answer_field.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

namespace corvane::ui {
namespace {

QAccessible::UpdateHandler s_platformUpdate = nullptr;
// What the last focus event told a reader of.
QPointer<QObject> s_focusTold;
// The widgets whose accessible object Qt has made, and whether each was hidden then, for as
// long as that object lives; an entry whose widget is gone is dropped as it is met.
struct Made {
    QPointer<QObject> widget;
    bool hidden = false;
};
QHash<const QObject *, Made> s_made;

// Asked as Qt makes an object's accessible interface, before any other factory: makes none.
QAccessibleInterface *NoteMade(const QString &className, QObject *object)
{
    // Asked again for each base class until a factory answers; the first time is enough.
    if (object != nullptr && object->isWidgetType()
        && className == QLatin1String(object->metaObject()->className())) {
        s_made.insert(object, Made{object, !static_cast<QWidget *>(object)->isVisible()});
    }
    return nullptr;
}

bool HasObject(const QWidget *widget)
{
    const auto found = s_made.constFind(widget);
    return found != s_made.constEnd() && !found->widget.isNull();
}

bool MadeHidden(const QWidget *widget)
{
    return HasObject(widget) && s_made.value(widget).hidden;
}

// Something now shown whose object a reader may have asked about while it was hidden.
bool SeenHidden(const QWidget *root)
{
    if (MadeHidden(root)) {
        return true;
    }
    for (const QWidget *inside : root->findChildren<QWidget *>()) {
        if (inside->isVisible() && MadeHidden(inside)) {
            return true;
        }
    }
    return false;
}

// Deletes the widget's accessible object, if it has one; a query would make one first.
void DropObject(QWidget *widget)
{
    if (HasObject(widget)) {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
    }
    s_made.remove(widget);
}

bool TellsNothing(const QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus) {
        s_focusTold = event->object();
        return false;
    }
    // A field's selection is news only where the student is, once the reader knows it: what
    // the field drops as the focus leaves it comes after the focus has gone, and what it takes
    // as the focus comes, before the focus event that brings the reader there.
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *field = qobject_cast<const AnswerField *>(event->object());
        return field != nullptr && (!field->hasFocus() || s_focusTold != field);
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

void PassOn(QAccessibleEvent *event);

void ToPlatform(QAccessibleEvent *event)
{
    // Qt has no public call that hands an event on to the platform's bridge from an update
    // handler: it hands an event to the bridge only while no handler is installed (the one
    // installed before this, if any, handles it instead). So the handler steps out for it.
    if (s_platformUpdate != nullptr) {
        s_platformUpdate(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassOn);
}

void PassOn(QAccessibleEvent *event)
{
    if (TellsNothing(event)) {
        return;
    }
    // The page tabs taking the focus (the window's first focus, Shift+Tab from a page): the
    // focus is on the tab of the page shown, as when an arrow key moves it, so that a reader's
    // where-am-I counts it among the pages («1 в 3»); on the bar itself it counts nothing.
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        if (auto *tabs = qobject_cast<QTabBar *>(event->object());
            tabs != nullptr && tabs->currentIndex() >= 0) {
            QAccessibleEvent onTab(tabs, QAccessible::Focus);
            onTab.setChild(tabs->currentIndex());
            ToPlatform(&onTab);
            return;
        }
    }
    ToPlatform(event);
}

} // namespace

void RenewAccessibleObjects(QWidget *root)
{
    if (!ReaderListens()) {
        return;
    }
    s_made.removeIf([](const auto &entry) { return entry.value().widget.isNull(); });
    // The reader hears of the widget only: it drops the old object, with all it knew of what
    // lies inside, and asks the new one for its contents, which are new objects too. So much
    // as one event per widget inside would keep it busy for a second.
    if (HasObject(root)) {
        QAccessibleEvent gone(root, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
    const QList<QWidget *> inside = root->findChildren<QWidget *>();
    DropObject(root);
    for (QWidget *widget : inside) {
        DropObject(widget);
    }
    QAccessibleEvent made(root, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
    // Made at once, while shown, and not as something next asks: Qt itself asks about every
    // widget of a page as the page hides, and an object made then would be one made hidden.
    for (QWidget *widget : inside) {
        QAccessible::queryAccessibleInterface(widget);
    }
}

void RenewWhereSeenHidden(QWidget *root)
{
    if (ReaderListens() && root->isVisible() && SeenHidden(root)) {
        RenewAccessibleObjects(root);
    }
}

void NoteInterfacesMadeHidden()
{
    static const bool installed = [] {
        QAccessible::installFactory(NoteMade);
        return true;
    }();
    Q_UNUSED(installed);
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
