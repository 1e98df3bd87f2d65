#pragma once

#include <QRect>

class QLabel;
class QString;

namespace corvane::ui {

// Where a word of a word-wrapped label is drawn, in the label's parent's coordinates, as the
// label's own text layout breaks the lines: across from pen position to advance, down over
// the word's ink. An empty rect when the label lacks the word.
QRect WordRect(const QLabel &label, const QString &word);

// The field rect that hides the word, worked out across and down apart: the design's place
// where it already covers the word, else the design length centred on the word, lengthened
// where the word is longer.
QRect CoverRect(const QRect &design, const QRect &word);

} // namespace corvane::ui
