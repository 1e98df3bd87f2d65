#pragma once

#include <QRect>

class QLabel;
class QString;

namespace corvane::ui {

// Where a word of a word-wrapped label is drawn, in the label's parent's coordinates, as the
// label's own text layout breaks the lines; an empty rect when the label lacks the word.
QRect WordRect(const QLabel &label, const QString &word);

// The field rect that hides the word: the design rect if it already covers the word, else
// the design size centred on the word, widened or heightened where the word is larger.
QRect CoverRect(const QRect &design, const QRect &word);

} // namespace corvane::ui
