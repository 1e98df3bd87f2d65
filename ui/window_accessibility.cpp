#include "ui/window_accessibility.h"

#include "ui/page_tabs_accessible.h"
#include "ui/picture_box.h"
#include "ui/reader_refresh.h"
#include "ui/time_out_notice.h"
#include "ui/unit1.h"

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

// Named by what it says; a reader reads the name as the notice appears.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(TimeOutNotice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            return static_cast<TimeOutNotice *>(widget())->text();
        }
        return QAccessibleWidget::text(type);
    }
};

// Inside the quiz window's tab widget.
bool OfThePages(const QWidget *widget)
{
    return qobject_cast<QTabWidget *>(widget->parentWidget()) != nullptr
           && qobject_cast<TForm1 *>(widget->window()) != nullptr;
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
    if (className == QLatin1String("QStackedWidget") && OfThePages(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    if (className == QLatin1String("QTabBar") && OfThePages(widget)) {
        return new PageTabsAccessible(static_cast<QTabBar *>(widget));
    }
    if (Is(className, TimeOutNotice::staticMetaObject)) {
        return new NoticeAccessible(static_cast<TimeOutNotice *>(widget));
    }
    return nullptr;
}

} // namespace

void QuizPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RenewAccessibleObjects(this);
}

void InstallWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        FilterReaderEvents();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace corvane::ui
