#include "ui/field_accessibility.h"

#include "ui/answer_field.h"
#include "ui/window_texts.h"

#include <QLabel>

namespace corvane::ui {

void LockDescriptions::aboutToLock(AnswerField *field)
{
    if (!field->isReadOnly()) {
        m_waiting.push_back(field);
    }
}

void LockDescriptions::confirmed(QLabel *confirmation)
{
    if (m_waiting.empty()) {
        return;
    }
    // Qt reports a label's buddy as labelled by it, and the label among the buddy's labels.
    // The label stays unlinked while hidden, so that no reader takes a confirmation not yet
    // shown for the field's label.
    confirmation->setBuddy(m_waiting.front());
    const QString text = confirmation->text();
    for (AnswerField *field : m_waiting) {
        field->setAccessibleDescription(text);
    }
    m_waiting.clear();
}

void LockDescriptions::settle()
{
    const QString text = QString::fromUtf8(texts::LockedByTimeOut);
    for (AnswerField *field : m_waiting) {
        field->setAccessibleDescription(text);
    }
    m_waiting.clear();
}

} // namespace corvane::ui
