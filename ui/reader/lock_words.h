#pragma once

#include <QString>

namespace corvane::ui {

class AnswerField;

// What a screen reader finds as a locked field's description from its lock on: why it is
// locked, and then, said once with it, what the lock brought (such as the grade it changed).
// Set without a change event: see LockAnnouncer.
void SetLockReason(AnswerField *field, const QString &why);
// Kept until the focus next leaves the field, after the reader has said the field afresh.
void SetLockNews(AnswerField *field, const QString &news);
// The description of a locked field: empty for one never told why.
QString LockDescription(const AnswerField *field);

} // namespace corvane::ui
