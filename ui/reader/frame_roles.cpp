#include "ui/reader/frame_roles.h"

#include "ui/reader/page_access.h"
#include "ui/reader/page_tabs_accessible.h"
#include "ui/widgets/frames.h"
#include "ui/widgets/picture_box.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace corvane::ui {
namespace {

bool Is(const QString &className, const QMetaObject &type)
{
    return className == QLatin1String(type.className());
}

// The quiz window: named by its caption and then by what it holds (the quiz, its pages and
// minutes, which the window gives as its description), so that the first thing a reader says
// of the quiz and its title command tell which quiz it is. Not as a description: a reader says
// none on the window's first showing (Orca 48), or says it on top of the name (Orca 43).
class QuizWindowAccessible : public QAccessibleWidget
{
public:
    explicit QuizWindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {}

    QString text(QAccessible::Text type) const override
    {
        const QString about = widget()->accessibleDescription();
        if (type == QAccessible::Description) {
            return {};
        }
        if (type == QAccessible::Name && !about.isEmpty()) {
            return widget()->windowTitle() + QStringLiteral(". ") + about;
        }
        return QAccessibleWidget::text(type);
    }
};

// Inside the quiz window's tab widget.
bool OfThePages(const QWidget *widget)
{
    return qobject_cast<QTabWidget *>(widget->parentWidget()) != nullptr
           && qobject_cast<WindowFrame *>(widget->window()) != nullptr;
}

} // namespace

QAccessibleInterface *FrameFactory(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (Is(className, WindowFrame::staticMetaObject)) {
        return new QuizWindowAccessible(widget);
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
        return new PageAccessible(widget);
    }
    // The stack that holds the pages of the window's tab widget: a plain container, where Qt
    // would present a layered pane that a reader names on every way into a page.
    if (Is(className, QStackedWidget::staticMetaObject) && OfThePages(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    if (Is(className, QTabBar::staticMetaObject) && OfThePages(widget)) {
        return new PageTabsAccessible(static_cast<QTabBar *>(widget));
    }
    return nullptr;
}

} // namespace corvane::ui
