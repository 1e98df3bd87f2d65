#include "ui/reader/bar_value_accessible.h"

#include "ui/reader/spoken_words.h"
#include "ui/widgets/bar_value_label.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace corvane::ui {
namespace {

// Static text described by what it shows, with the shown text as value and as text content,
// as it is said. It has no name: a reader then reads its text, which it asks for each time, where a
// name would be taken once and kept (no change is ever reported). The text interface reports no
// selection and no caret: the label is not editable.
class BarValueAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit BarValueAccessible(BarValueLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return shown();
        case QAccessible::Name:
            return {};
        case QAccessible::Description:
            return label()->accessibleName();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || endOffset < startOffset) {
            return {};
        }
        return shown().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(shown().size()); }

    // Where the characters stand on screen: those of the shown text; the words a grade's sign
    // is said in have no place of their own.
    QRect characterRect(int offset) const override
    {
        const QString value = label()->text();
        if (offset < 0 || offset >= value.size()) {
            return {};
        }
        const QFontMetrics metrics(label()->font());
        const QRect area = label()->contentsRect();
        const QRect character(area.left() + metrics.horizontalAdvance(value.left(offset)),
                              area.top(), metrics.horizontalAdvance(value.at(offset)),
                              metrics.height());
        return QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QString value = label()->text();
        const QFontMetrics metrics(label()->font());
        const int x = label()->mapFromGlobal(point).x() - label()->contentsRect().left();
        for (int i = 0; i < value.size(); ++i) {
            if (x < metrics.horizontalAdvance(value.left(i + 1))) {
                return x < 0 ? -1 : i;
            }
        }
        return -1;
    }

    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    BarValueLabel *label() const { return static_cast<BarValueLabel *>(widget()); }
    QString shown() const { return spoken::BarValue(label()->text()); }
};

} // namespace

QAccessibleInterface *BarValueFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(BarValueLabel::staticMetaObject.className()) && object != nullptr
        && object->isWidgetType()) {
        return new BarValueAccessible(static_cast<BarValueLabel *>(object));
    }
    return nullptr;
}

void ReportBarValue(QObject *label, const QString &before, const QString &now)
{
    QAccessibleTextUpdateEvent changed(label, 0, spoken::BarValue(before), spoken::BarValue(now));
    QAccessible::updateAccessibility(&changed);
}

} // namespace corvane::ui
