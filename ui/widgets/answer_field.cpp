#include "ui/widgets/answer_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QPainter>

namespace corvane::ui {

AnswerField::AnswerField(QWidget *parent)
    : QLineEdit(parent)
{
    // The box is narrow (16 px for one digit), so the style's frame and margins would leave no
    // room for the text: a flat border of our own takes one pixel on each side.
    setFrame(false);
    setTextMargins(BorderPx, 0, BorderPx, 0);
    // The last line of defence: the read-only flag does not stop the editing slots, so whatever
    // changes a locked field's text is undone before anything else can read it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_locked) {
            restoreJudgedText();
        }
    });
}

void AnswerField::lock()
{
    if (m_locked) {
        return;
    }
    m_judged = text();
    m_locked = true;
    endComposition();
    setReadOnly(true);
    restoreJudgedText();
    updateMicroFocus();
}

QRect AnswerField::characterRect(int offset) const
{
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // The box scrolls its text; the cursor is the one point whose place on screen Qt tells, so
    // every other character is measured from it.
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
}

QVariant AnswerField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (m_locked) {
        if (query == Qt::ImEnabled) {
            return false;
        }
        if (query == Qt::ImReadOnly) {
            return true;
        }
    }
    return QLineEdit::inputMethodQuery(query);
}

void AnswerField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (m_locked && event->type() == QEvent::ReadOnlyChange && !isReadOnly()) {
        setReadOnly(true);
    }
}

void AnswerField::inputMethodEvent(QInputMethodEvent *event)
{
    // QLineEdit applies commits and replacements even when read-only.
    if (m_locked) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
    m_composing = !event->preeditString().isEmpty();
}

void AnswerField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A composition still open at the lock was never part of the judged text: the input method
// is told to drop it (a commit it sends instead is refused), and the box stops showing it.
void AnswerField::endComposition()
{
    if (!m_composing) {
        return;
    }
    m_composing = false;
    if (hasFocus()) {
        QGuiApplication::inputMethod()->reset();
    }
    // An input event removes the selection as it replaces it; this one replaces nothing.
    deselect();
    QInputMethodEvent noPreedit;
    QLineEdit::inputMethodEvent(&noPreedit);
}

void AnswerField::restoreJudgedText()
{
    if (m_restoring || text() == m_judged) {
        return;
    }
    m_restoring = true;
    // A shorter limit set after the lock must not cut the judged text either.
    if (maxLength() < m_judged.size()) {
        setMaxLength(static_cast<int>(m_judged.size()));
    }
    setText(m_judged);
    m_restoring = false;
}

} // namespace corvane::ui
