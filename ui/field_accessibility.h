#pragma once

#include <vector>

class QLabel;

namespace corvane::ui {

class AnswerField;

// Keeps what assistive technology says of a locked field in step with why it was locked. The
// fields of an item answered right are described by the item's confirmation text, and the
// confirmation label is linked to the item's lead field; a field locked by the time-out is
// described as read-only. The read-only state change itself is reported by QLineEdit when the
// field is made read-only.
//
// The board locks an item's fields and then shows its confirmation; the time-out locks fields
// with no confirmation after them. So the reason for a lock is known only once the handler
// that made it is done: until then the field waits here, and is described once, with no
// interim description for a screen reader to announce.
class LockDescriptions
{
public:
    // Before the board locks the field. A field locked earlier keeps its description.
    void aboutToLock(AnswerField *field);
    // The fields locked since the last call make up the item this label confirms.
    void confirmed(QLabel *confirmation);
    // Fields that no confirmation followed were locked by the time-out.
    void settle();

private:
    std::vector<AnswerField *> m_waiting;
};

} // namespace corvane::ui
