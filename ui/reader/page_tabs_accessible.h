#pragma once

#include <QAccessibleWidget>

#include <vector>

class QTabBar;

namespace corvane::ui {

// The window's row of page tabs as assistive technology finds it: one page tab for each page
// and nothing else. Qt's own interface also lists the bar's two scroll buttons, which a bar as
// wide as the window never shows, and a reader then counts them as pages ("3 of 5").
class PageTabsAccessible : public QAccessibleWidget
{
public:
    explicit PageTabsAccessible(QTabBar *bar);
    ~PageTabsAccessible() override;

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QTabBar *bar() const;

    mutable std::vector<QAccessible::Id> m_tabs; // by tab index; 0: not made yet
};

} // namespace corvane::ui
