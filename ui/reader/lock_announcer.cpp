#include "ui/reader/lock_announcer.h"

#include "ui/reader/lock_words.h"
#include "ui/reader/reader_presence.h"
#include "ui/reader/reader_refresh.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/first_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace corvane::ui {
namespace {

// What a reader finds at the step-aside spot: an unnamed filler, like any plain widget. A
// reader asks for its description only while it presents the spot as its new focus: the
// sign that it has taken the step, so that the way back will be spoken too. It is no place a
// reader can send the focus to: on a page not shown, the spot would pass the focus on into
// that page, where the student's keys would land unseen.
class HopAccessible : public QAccessibleWidget
{
public:
    explicit HopAccessible(FocusHop *hop)
        : QAccessibleWidget(hop)
    {}

    QStringList actionNames() const override { return {}; }
    void doAction(const QString &) override {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Description) {
            static_cast<FocusHop *>(widget())->noteReaderLooked();
        }
        return QAccessibleWidget::text(type);
    }
};

} // namespace

QAccessibleInterface *FocusHopFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(FocusHop::staticMetaObject.className())) {
        return new HopAccessible(static_cast<FocusHop *>(object));
    }
    return nullptr;
}

FocusHop::FocusHop(QWidget *page)
    : QWidget(page)
{
    // An empty pixel at the page's corner that paints nothing and takes no click: no student
    // sees it. It takes the focus when told, but Tab never stops at it, and it has no name, so
    // a reader has nothing to say of it.
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_back.setSingleShot(true);
    connect(&m_back, &QTimer::timeout, this, &FocusHop::stepTimeUp);
}

void FocusHop::start(AnswerField *field)
{
    m_field = field;
    m_lastField = field;
    m_cursor = field->cursorPosition();
    m_selectionStart = field->selectionStart();
    m_selectionLength = static_cast<int>(field->selectedText().size());
    m_looked = false;
    m_away.start();
    // A reader that caches what it asked (as libatspi does for a reader in its event loop)
    // asks only about objects new to it: the spot is one at every step, so that the reader
    // looks and the focus does not wait the longest (the field is made new as it locks).
    RenewAccessibleObjects(this);
    setFocus(Qt::OtherFocusReason);
    m_back.start(AwayMs);
}

bool FocusHop::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return QWidget::event(event);
    }
    if (!isAway()) {
        // The focus came here outside a step and the key came before it was passed on.
        passFocusOn();
        QWidget *focus = QApplication::focusWidget();
        if (focus != nullptr && focus != this) {
            QApplication::sendEvent(focus, event);
        }
        return true;
    }
    // A key meant for the field. A press brings the focus back first, so that the field, and
    // Tab moving on from it, see it exactly as without the step aside; the release of a key
    // pressed before the step is no new key and leaves the step running.
    QPointer<AnswerField> field = m_field;
    if (type == QEvent::KeyPress) {
        comeBack();
    }
    if (field != nullptr) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QKeyEvent copy(type, key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                       key->isAutoRepeat(), key->count());
        QApplication::sendEvent(field, &copy);
        event->setAccepted(copy.isAccepted());
    }
    return true;
}

void FocusHop::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!isAway()) {
        // Once the focus change that brought the focus here is complete, so that a reader is
        // told of the field last.
        QMetaObject::invokeMethod(this, &FocusHop::passFocusOn, Qt::QueuedConnection);
    }
}

void FocusHop::passFocusOn()
{
    if (isAway() || QApplication::focusWidget() != this) {
        return;
    }
    QWidget *field = m_lastField;
    if (field == nullptr || !field->isVisible()) {
        field = FirstFieldOf(parentWidget());
    }
    if (field != nullptr) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

void FocusHop::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Gone elsewhere by a click or a page key: the step is over. A window that only stops
    // being active keeps the spot as its focus, and the step runs on.
    if (isAway() && window()->focusWidget() != this) {
        m_back.stop();
        // Said only as the focus comes back; by the student's own return it may be old news.
        SetLockNews(m_field, {});
        m_field = nullptr;
    }
}

void FocusHop::noteReaderLooked()
{
    if (!isAway() || m_looked) {
        return;
    }
    m_looked = true;
    // Not from within the reader's question: the focus moves once it has its answer.
    if (m_away.elapsed() >= AwayMs) {
        m_back.start(0);
    }
}

void FocusHop::stepTimeUp()
{
    // A reader that has not looked yet may still be busy with what came before; it gets the
    // longest wait before the focus comes back without it.
    if (!m_looked && m_away.elapsed() < LongestAwayMs) {
        m_back.start(AwayMs / 3);
        return;
    }
    comeBack();
}

void FocusHop::comeBack()
{
    m_back.stop();
    const QPointer<AnswerField> field = m_field;
    m_field = nullptr;
    if (field == nullptr) {
        return;
    }
    // A click or a page key has taken the student elsewhere meanwhile: the focus stays there.
    if (window()->focusWidget() != this || !field->isVisible()) {
        SetLockNews(field, {});
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    // The field lost its selection with the focus; it gets back what it had.
    if (m_selectionStart >= 0 && m_selectionLength > 0) {
        const bool cursorAtStart = m_cursor == m_selectionStart;
        if (cursorAtStart) {
            field->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
        } else {
            field->setSelection(m_selectionStart, m_selectionLength);
        }
    } else {
        field->setCursorPosition(m_cursor);
    }
}

void LockAnnouncer::addPage(QWidget *page)
{
    const bool known = std::any_of(m_hops.begin(), m_hops.end(), [page](const FocusHop *hop) {
        return hop->parentWidget() == page;
    });
    if (!known) {
        auto *hop = new FocusHop(page);
        // The page may be shown already.
        hop->show();
        m_hops.push_back(hop);
    }
}

void LockAnnouncer::gradeChanged(const QString &news)
{
    for (FocusHop *hop : m_hops) {
        if (hop->isAway()) {
            SetLockNews(hop->awayFrom(), news);
        }
    }
}

void LockAnnouncer::locked(AnswerField *field, const QString &why, bool sayNow)
{
    // No description change is sent: a reader says nothing of it under the focus (Orca 43 even
    // fails on it), and at the time-out a change for every field would keep the reader busy
    // past the focus step below. The reader finds the new description as it comes to a field.
    SetLockReason(field, why);
    // With no assistive technology listening there is nobody to tell.
    if (!sayNow || !ReaderListens()) {
        return;
    }
    if (field->hasFocus()) {
        for (FocusHop *hop : m_hops) {
            if (hop->parentWidget() == field->parentWidget()) {
                hop->start(field);
                break;
            }
        }
    }
    // A reader may keep what it has just heard of the field for a while (Orca 48 keeps a
    // description for up to two seconds), and would say it so when the focus comes back: the
    // field comes back as an object new to it. Not under the focus, which the reader follows.
    if (!field->hasFocus()) {
        RenewAccessibleObjects(field);
    }
}

} // namespace corvane::ui
