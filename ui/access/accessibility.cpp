#include "ui/access/accessibility.h"

#include "ui/access/answer_field_accessible.h"
#include "ui/access/bar_value_accessible.h"
#include "ui/access/lock_announcer.h"
#include "ui/access/page_tabs_accessible.h"
#include "ui/access/reader_refresh.h"
#include "ui/widgets/frames.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/reader_presence.h"
#include "ui/widgets/time_out_notice.h"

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

void InstallAccessibility()
{
    // Qt asks its factories once per class of an object's hierarchy, most derived first, so a
    // factory that answers at one of our classes wins over Qt's own interface for its base.
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {FrameFactory, AnswerFieldFactory, BarValueFactory, FocusHopFactory}) {
            QAccessible::installFactory(factory);
        }
        FilterReaderEvents();
        // Starts watching for a screen reader now, before the bridge can report one.
        ReaderListens();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace corvane::ui
