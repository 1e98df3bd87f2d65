#include "ui/window/word_cover.h"

#include "ui/widgets/answer_field.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace corvane::ui {

LabelLines::LabelLines(const QLabel &label)
    : m_label(label)
    , m_layout(label.text(), label.font())
{
    // Break the lines the way a word-wrapped plain-text label paints them: the label's font,
    // its contents width, word wrapping, and the font's leading between lines.
    const int width = label.contentsRect().width();
    const qreal leading = QFontMetricsF(label.font()).leading();
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
    qreal height = -leading;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
}

QRect LabelLines::wordRect(const QString &word) const
{
    const QString text = m_layout.text();
    const qsizetype start = text.indexOf(word);
    if (start < 0 || word.isEmpty()) {
        return {};
    }
    const qsizetype end = start + word.size();

    // Across, the word runs from its first letter's pen position to its last one's advance;
    // down, from its highest to its lowest ink on the line's baseline, so that a field of the
    // designed height can hide it without reaching into the lines above and below.
    const QTextLine line = m_layout.lineForTextPosition(static_cast<int>(start));
    const qreal left = line.cursorToX(static_cast<int>(start));
    const qreal right = line.cursorToX(static_cast<int>(end));
    const QRectF ink = QFontMetricsF(m_label.font()).tightBoundingRect(word);
    const qreal baseline = line.y() + line.ascent();
    const QRectF wordInLabel(left, baseline + ink.top(), right - left, ink.height());
    return wordInLabel.toAlignedRect().translated(m_label.geometry().topLeft()
                                                  + m_label.contentsRect().topLeft());
}

namespace {

// One axis of CoverRect: the design span where it holds the word, else the design length
// (or the word's, with `room` added, where that is longer) centred on the word.
std::pair<int, int> CoverSpan(int designStart, int designLength, int wordStart, int wordLength,
                              int room)
{
    if (wordStart >= designStart && wordStart + wordLength <= designStart + designLength) {
        return {designStart, designLength};
    }
    const int length = std::max(designLength, wordLength + room);
    return {wordStart + (wordLength - length) / 2, length};
}

} // namespace

QRect CoverRect(const QRect &design, const QRect &word)
{
    if (word.isEmpty()) {
        return design;
    }
    // Where the field has to grow, the word must fit inside its border, not under it.
    const int room = 2 * AnswerField::BorderPx;
    const auto [left, width]
        = CoverSpan(design.left(), design.width(), word.left(), word.width(), room);
    const auto [top, height]
        = CoverSpan(design.top(), design.height(), word.top(), word.height(), room);
    return QRect(left, top, width, height);
}

} // namespace corvane::ui
