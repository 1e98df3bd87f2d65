#include "ui/field_accessibility.h"

#include "ui/answer_field.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace corvane::ui {
namespace {

// Whether a screen reader listens. Qt's bridge reports it to activation observers when the
// reader comes or goes; the platform's own flag covers a reader that came before the first
// window was built.
class ReaderPresence : public QAccessible::ActivationObserver
{
public:
    ReaderPresence() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override { m_active = active; }
    bool listens() const { return m_active || QAccessible::isActive(); }

private:
    bool m_active = false;
};

ReaderPresence &Presence()
{
    static ReaderPresence presence;
    return presence;
}

} // namespace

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
    m_back.setInterval(AwayMs);
    connect(&m_back, &QTimer::timeout, this, &FocusHop::comeBack);
}

void FocusHop::start(AnswerField *field)
{
    m_field = field;
    m_cursor = field->cursorPosition();
    m_selectionStart = field->selectionStart();
    m_selectionLength = static_cast<int>(field->selectedText().size());
    setFocus(Qt::OtherFocusReason);
    m_back.start();
}

bool FocusHop::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && isAway()) {
        // A key meant for the field: the focus goes back first, so that the field, and Tab
        // moving on from it, see the key exactly as without the step aside.
        QPointer<AnswerField> field = m_field;
        comeBack();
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
    return QWidget::event(event);
}

void FocusHop::comeBack()
{
    m_back.stop();
    const QPointer<AnswerField> field = m_field;
    m_field = nullptr;
    // A click or a page key has taken the student elsewhere meanwhile: the focus stays there.
    if (field == nullptr || window()->focusWidget() != this || !field->isVisible()) {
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
    Presence();
    const bool known = std::any_of(m_hops.begin(), m_hops.end(), [page](const FocusHop *hop) {
        return hop->parentWidget() == page;
    });
    if (!known) {
        m_hops.push_back(new FocusHop(page));
    }
}

void LockAnnouncer::locked(AnswerField *field, const QString &why)
{
    field->setAccessibleDescription(why);
    // With no assistive technology listening there is nobody to tell.
    if (!Presence().listens() || !field->hasFocus()) {
        return;
    }
    for (FocusHop *hop : m_hops) {
        if (hop->parentWidget() == field->parentWidget()) {
            hop->start(field);
            return;
        }
    }
}

} // namespace corvane::ui
