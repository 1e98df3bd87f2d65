#include "ui/access/accessibility.h"

#include "ui/access/answer_field_accessible.h"
#include "ui/access/bar_value_accessible.h"
#include "ui/access/lock_announcer.h"
#include "ui/widgets/frames.h"
#include "ui/widgets/picture_box.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace corvane::ui {
namespace {

bool Is(const QString &className, const QMetaObject &type)
{
    return className == QLatin1String(type.className());
}

QAccessibleInterface *FrameFactory(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (Is(className, WindowFrame::staticMetaObject)) {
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
        && qobject_cast<WindowFrame *>(widget->window()) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // Qt asks its factories once per class of an object's hierarchy, most derived first, so a
    // factory that answers at one of our classes wins over Qt's own interface for its base.
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {FrameFactory, AnswerFieldFactory, BarValueFactory, FocusHopFactory}) {
            QAccessible::installFactory(factory);
        }
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace corvane::ui
