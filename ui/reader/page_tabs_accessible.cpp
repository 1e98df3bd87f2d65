#include "ui/reader/page_tabs_accessible.h"

#include <QPointer>
#include <QTabBar>

namespace corvane::ui {
namespace {

// One page tab: named by its caption, pressed to show its page, focused while its page is
// the one shown, as the tab bar presents it.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PageTabAccessible(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {}

    bool isValid() const override { return m_bar != nullptr && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar != nullptr ? m_bar->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state = parent()->state();
        state.focused = m_index == m_bar->currentIndex();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const QRect tab = m_bar->tabRect(m_index);
        return QRect(m_bar->mapToGlobal(tab.topLeft()), tab.size());
    }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || type != QAccessible::Name) {
            return {};
        }
        return m_bar->tabText(m_index);
    }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface *>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (isValid() && action == pressAction()) {
            m_bar->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

} // namespace

PageTabsAccessible::PageTabsAccessible(QTabBar *bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList)
{}

PageTabsAccessible::~PageTabsAccessible()
{
    for (const QAccessible::Id id : m_tabs) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QTabBar *PageTabsAccessible::bar() const
{
    return static_cast<QTabBar *>(widget());
}

QString PageTabsAccessible::text(QAccessible::Text type) const
{
    // Named by the page shown, as a reader announces the bar when it takes the focus.
    if (type == QAccessible::Name) {
        return bar()->tabText(bar()->currentIndex());
    }
    return QAccessibleWidget::text(type);
}

int PageTabsAccessible::childCount() const
{
    return bar()->count();
}

QAccessibleInterface *PageTabsAccessible::child(int index) const
{
    if (index < 0 || index >= bar()->count()) {
        return nullptr;
    }
    if (m_tabs.size() <= static_cast<std::size_t>(index)) {
        m_tabs.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    QAccessible::Id &id = m_tabs[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new PageTabAccessible(bar(), index));
    }
    return QAccessible::accessibleInterface(id);
}

int PageTabsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i] != 0 && QAccessible::accessibleInterface(m_tabs[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface *PageTabsAccessible::childAt(int x, int y) const
{
    const QPoint point = bar()->mapFromGlobal(QPoint(x, y));
    const int index = bar()->tabAt(point);
    return index >= 0 ? child(index) : nullptr;
}

} // namespace corvane::ui
