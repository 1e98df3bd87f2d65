#pragma once

#include <QAccessible>
#include <QWidget>

namespace corvane::ui {

// Says once, at the time-out, that the time is up and the grade is final, wherever the focus
// is (on a field, on a field locked before, on the page tabs): a screen reader announces a
// notification as it appears. A sighted student sees the fields lock and "00:00" instead,
// and in some quizzes the grade turn red; the notice itself shows nothing: it is an empty spot
// in the window's corner that takes no click and no focus.
class TimeOutNotice : public QWidget
{
    Q_OBJECT

public:
    explicit TimeOutNotice(QWidget *window);

    // Appears with the text; said as the notice's name.
    void announce(const QString &text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Qt's factory signature: the notice as a notification named by what it says.
QAccessibleInterface *NoticeFactory(const QString &className, QObject *object);

} // namespace corvane::ui
