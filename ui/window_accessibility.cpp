#include "ui/window_accessibility.h"

#include "ui/picture_box.h"
#include "ui/unit1.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace corvane::ui {
namespace {

bool Is(const QString &className, const QMetaObject &type)
{
    return className == QLatin1String(type.className());
}

QAccessibleInterface *WindowFactory(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (Is(className, TForm1::staticMetaObject)) {
        // Named by its caption, as Qt names any top-level widget.
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (Is(className, BottomBar::staticMetaObject)) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (Is(className, Bevel::staticMetaObject)) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    if (Is(className, PictureBox::staticMetaObject)) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (Is(className, QuizPage::staticMetaObject)) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    // The stack that holds the pages of the window's tab widget: a plain container, where Qt
    // would present a layered pane that a reader names on every way into a page.
    if (className == QLatin1String("QStackedWidget")
        && qobject_cast<QTabWidget *>(widget->parentWidget()) != nullptr
        && qobject_cast<TForm1 *>(widget->window()) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace corvane::ui
