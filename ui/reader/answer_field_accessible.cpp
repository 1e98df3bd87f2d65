#include "ui/reader/answer_field_accessible.h"

#include "ui/reader/lock_words.h"
#include "ui/widgets/answer_field.h"

#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace corvane::ui {

namespace {

// What a review of the screen says for the field's text: nothing where a reader reads the text
// itself (it has a letter or a digit).
QString ShownWhereNotRead(const AnswerField *field)
{
    const QString text = field->text();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
        return {};
    }
    return text.isEmpty() ? QString::fromUtf8("пропуск") : text;
}

} // namespace

AnswerFieldAccessible::AnswerFieldAccessible(AnswerField *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
    // The shown text's piece is renamed as the text changes: a reader keeps a name it has read.
    m_textChanged = QObject::connect(field, &QLineEdit::textChanged, field, [this] {
        if (m_shown.made(0)) {
            QAccessibleEvent renamed(shown(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    });
}

AnswerFieldAccessible::~AnswerFieldAccessible()
{
    QObject::disconnect(m_textChanged);
}

QAccessibleInterface *AnswerFieldAccessible::shown() const
{
    AnswerField *box = field();
    return m_shown.at(0, [box] {
        return new SpokenPiece(
            box, [box] { return ShownWhereNotRead(box); },
            [box] { return QRect(box->mapToGlobal(QPoint(0, 0)), box->size()); });
    });
}

QAccessibleInterface *AnswerFieldAccessible::child(int index) const
{
    return index == 0 ? shown() : nullptr;
}

int AnswerFieldAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child != nullptr && m_shown.indexOf(child) == 0 ? 0 : -1;
}

AnswerField *AnswerFieldAccessible::field() const
{
    return static_cast<AnswerField *>(widget());
}

bool AnswerFieldAccessible::canEdit() const
{
    const AnswerField *box = field();
    return !box->isLocked() && !box->isReadOnly() && box->isEnabled();
}

void *AnswerFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AnswerFieldAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        return field()->text();
    }
    if (type == QAccessible::Description && field()->isLocked()) {
        return LockDescription(field());
    }
    return QAccessibleWidget::text(type);
}

void AnswerFieldAccessible::doAction(const QString &actionName)
{
    AnswerField *box = field();
    if (actionName != setFocusAction() || !box->isEnabled() || box->isVisible()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // A reader sends the focus to a field it found on a page not shown (its cache keeps every
    // page): the page comes into view with it, so that the student sees where the keys go. The
    // page may come with new accessible objects, and this one gone: only the field is used.
    for (QWidget *up = box->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto *pages = qobject_cast<QTabWidget *>(up)) {
            for (int i = 0; i < pages->count(); ++i) {
                if (pages->widget(i)->isAncestorOf(box)) {
                    pages->setCurrentIndex(i);
                }
            }
            break;
        }
    }
    if (box->isVisible()) {
        box->setFocus();
    }
}

void AnswerFieldAccessible::setText(QAccessible::Text type, const QString &text)
{
    // A locked field takes no text of any kind, not even a new name.
    if (!canEdit()) {
        return;
    }
    if (type == QAccessible::Value) {
        field()->setText(text);
        return;
    }
    QAccessibleWidget::setText(type, text);
}

QAccessible::State AnswerFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.editable = !field()->isLocked();
    state.readOnly = field()->isLocked();
    return state;
}

void AnswerFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int AnswerFieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AnswerFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // One selection at most: a new one replaces the old.
    selectRange(startOffset, endOffset);
}

void AnswerFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void AnswerFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        selectRange(startOffset, endOffset);
    }
}

int AnswerFieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void AnswerFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AnswerFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString all = field()->text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

int AnswerFieldAccessible::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect AnswerFieldAccessible::characterRect(int offset) const
{
    const QRect local = field()->characterRect(offset);
    if (local.isNull()) {
        return {};
    }
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int AnswerFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    return field()->rect().contains(local) ? field()->cursorPositionAt(local) : -1;
}

void AnswerFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to keep its cursor in view: visiting the end first shows the whole
    // substring when it fits.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString AnswerFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for the whole text: no attribute runs to report.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AnswerFieldAccessible::deleteText(int startOffset, int endOffset)
{
    if (!canEdit() || startOffset == endOffset) {
        return;
    }
    selectRange(startOffset, endOffset);
    field()->del();
}

void AnswerFieldAccessible::insertText(int offset, const QString &text)
{
    if (!canEdit()) {
        return;
    }
    selectRange(offset, offset);
    field()->insert(text);
}

void AnswerFieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!canEdit()) {
        return;
    }
    selectRange(startOffset, endOffset);
    field()->insert(text);
}

void AnswerFieldAccessible::selectRange(int startOffset, int endOffset)
{
    const int size = characterCount();
    int start = std::clamp(startOffset, 0, size);
    int end = std::clamp(endOffset, 0, size);
    if (start > end) {
        std::swap(start, end);
    }
    if (start == end) {
        field()->deselect();
        field()->setCursorPosition(start);
        return;
    }
    field()->setSelection(start, end - start);
}

QAccessibleInterface *AnswerFieldFactory(const QString &className, QObject *object)
{
    // Qt asks once per class of the object's hierarchy, most derived first, so answering at
    // our own class wins over the line-edit interface asked for next.
    if (className != QLatin1String(AnswerField::staticMetaObject.className())) {
        return nullptr;
    }
    auto *field = qobject_cast<AnswerField *>(object);
    return field != nullptr ? new AnswerFieldAccessible(field) : nullptr;
}

} // namespace corvane::ui
