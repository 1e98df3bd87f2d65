#pragma once

#include "ui/answer_field.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace corvane::ui {

// Tells a screen reader that a field has just locked, and why. The reason is the field's
// accessible description; but a screen reader speaks a description (and the read-only state)
// only as it arrives at a field, never when they change under the focus. So when the field that
// locks has the focus, the focus steps aside to an empty spot of the same page and comes back,
// and the reader says the field afresh: its question, "read only", then the reason. A field
// locked while the student is elsewhere is described for when the student comes back to it.
//
// The step lasts long enough for the reader to take it, and everything the student types
// meanwhile is passed on to the field as if it never had lost the focus: Tab still goes on
// from the field, and a click or a page key ends the step where the student went.
class FocusHop : public QWidget
{
    Q_OBJECT

public:
    // How long the focus stays away: a reader drops a focus that is gone before it looked.
    static constexpr int AwayMs = 150;

    explicit FocusHop(QWidget *page);

    // Steps away from field, which has the focus, and back.
    void start(AnswerField *field);
    bool isAway() const { return m_field != nullptr; }

protected:
    bool event(QEvent *event) override;

private:
    void comeBack();

    QPointer<AnswerField> m_field;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
    QTimer m_back;
};

// Describes a field as it locks and has the change spoken if the student is in it.
class LockAnnouncer
{
public:
    // Every page with fields gets its own step-aside spot, made before the window is shown.
    void addPage(QWidget *page);
    void locked(AnswerField *field, const QString &why);

private:
    std::vector<FocusHop *> m_hops;
};

} // namespace corvane::ui
