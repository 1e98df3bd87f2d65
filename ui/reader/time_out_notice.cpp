#include "ui/reader/time_out_notice.h"

#include <QAccessibleWidget>

namespace corvane::ui {
namespace {

// A reader reads the name as the notice appears.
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

} // namespace

TimeOutNotice::TimeOutNotice(QWidget *window)
    : QWidget(window)
{
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TimeOutNotice::announce(const QString &text)
{
    // The text is in place before the notice appears: a reader reads it as the notice comes.
    m_text = text;
    show();
    raise();
}

QAccessibleInterface *NoticeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TimeOutNotice::staticMetaObject.className())) {
        return new NoticeAccessible(static_cast<TimeOutNotice *>(object));
    }
    return nullptr;
}

} // namespace corvane::ui
