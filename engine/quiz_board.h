#pragma once

#include "engine/quiz_rules.h"

namespace corvane {

// The bottom bar's labels that the engine writes to.
enum class BarLabel {
    TimeValue,    // Label2
    GradeCaption, // Label3
    GradeValue,   // Label4
};

// Why a field becomes read-only: its item was judged right, or the time ran out. The window
// tells the student which, so the engine says it with every lock rather than leaving it to be
// guessed from the calls around it.
enum class LockReason {
    Answered,
    TimeUp,
};

// What the engine needs of the quiz window: the answer fields, the confirmation labels and the
// bottom bar. The window implements it over its widgets; tests implement it in memory.
class QuizBoard
{
public:
    virtual ~QuizBoard() = default;

    // The field's current text; the view stays valid until the next call of fieldText.
    virtual TextView fieldText(FieldId field) = 0;
    virtual bool isReadOnly(FieldId field) const = 0;
    // Makes the field read-only for the rest of the run, keeping its text. A field already
    // locked keeps its first reason.
    virtual void lockField(FieldId field, LockReason reason) = 0;
    virtual void showConfirmation(LabelId label) = 0;
    virtual void setBarText(BarLabel label, TextView text) = 0;
    virtual void turnBarLabelRed(BarLabel label) = 0;
};

} // namespace corvane
