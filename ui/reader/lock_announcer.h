#pragma once

#include "ui/widgets/answer_field.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace corvane::ui {

// Tells a screen reader that a field has just locked, and why. The reason becomes the field's
// accessible description; but a screen reader speaks a description (and the read-only state)
// only as it arrives at a field, never when they change under the focus. So when the field that
// locks has the focus, the focus steps aside to an empty spot of the same page and comes back,
// and the reader says the field afresh: its question, "read only", then the reason. A field
// locked while the student is elsewhere is described for when the student comes back to it.
//
// The focus comes back once the reader has taken the step: Orca drops a focus that is gone
// before it looked, and then hears no change on the way back (measured with Orca 43 on Qt 6.4:
// 150 ms away is spoken when Orca is idle, 0 ms never). So the step lasts at least that long,
// and on until the reader has asked about the spot, up to two seconds for a busy reader.
// Everything the student types meanwhile is passed on to the field as if it never had lost
// the focus: the first key press ends the step, Tab still goes on from the field, and a click
// or a page key ends the step where the student went. Outside a step the spot never keeps the
// focus, whatever gives it the focus (a page shown again gives it back to the page's last
// focus; a reader may ask for it): it passes the focus on to the field of its last step, or to
// the page's first field, and a key that reaches it first goes on to that field.
class FocusHop : public QWidget
{
    Q_OBJECT

public:
    // How long the focus stays away at least, and at most while no reader has looked.
    static constexpr int AwayMs = 150;
    static constexpr int LongestAwayMs = 2000;

    explicit FocusHop(QWidget *page);

    // Steps away from field, which has the focus, and back.
    void start(AnswerField *field);
    bool isAway() const { return m_field != nullptr; }
    // The field the focus steps away from, while a step runs.
    AnswerField *awayFrom() const { return m_field; }
    // A reader asked about the spot while presenting it.
    void noteReaderLooked();
    // A reader has taken the step that runs: the focus comes back as soon as it has been away
    // long enough.
    bool readerHasLooked() const { return isAway() && m_looked; }

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void stepTimeUp();
    void comeBack();
    void passFocusOn();

    QPointer<AnswerField> m_field;
    QPointer<AnswerField> m_lastField; // the field of the last step
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
    bool m_looked = false;
    QElapsedTimer m_away;
    QTimer m_back;
};

// Qt's factory signature: what a reader finds at a page's step-aside spot, an unnamed filler
// that notes when the reader looks at it (InstallAccessibility installs it).
QAccessibleInterface *FocusHopFactory(const QString &className, QObject *object);

// Describes a field as it locks and has the change spoken if the student is in it.
class LockAnnouncer
{
public:
    // Every page with fields gets its own step-aside spot, made before the window is shown.
    void addPage(QWidget *page);
    // why becomes the field's description; with sayNow, the student in the field hears it.
    void locked(AnswerField *field, const QString &why, bool sayNow);
    // The grade changed with the locks just made: the student in a field that just locked
    // hears it with the lock, once.
    void gradeChanged(const QString &news);

private:
    std::vector<FocusHop *> m_hops;
};

} // namespace corvane::ui
