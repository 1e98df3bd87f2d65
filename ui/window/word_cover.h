#pragma once

#include <QRect>
#include <QTextLayout>

class QLabel;

namespace corvane::ui {

// The lines of a word-wrapped label as its own text layout breaks them, laid out once for all
// the words looked up in it.
class LabelLines
{
public:
    explicit LabelLines(const QLabel &label);

    // Where the word is drawn, in the label's parent's coordinates: across from pen position
    // to advance, down over the word's ink. An empty rect when the label lacks the word.
    QRect wordRect(const QString &word) const;

private:
    const QLabel &m_label;
    QTextLayout m_layout;
};

// The field rect that hides the word, worked out across and down apart: the design's place
// where it already covers the word, else the design length centred on the word, lengthened
// where the word is longer.
QRect CoverRect(const QRect &design, const QRect &word);

} // namespace corvane::ui
