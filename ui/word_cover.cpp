#include "ui/word_cover.h"

#include "ui/answer_field.h"

#include <QLabel>
#include <QTextLayout>

namespace corvane::ui {

QRect WordRect(const QLabel &label, const QString &word)
{
    const QString text = label.text();
    const qsizetype start = text.indexOf(word);
    if (start < 0 || word.isEmpty()) {
        return {};
    }
    const qsizetype end = start + word.size();

    // Break the lines the way a word-wrapped plain-text label paints them: the label's font,
    // its contents width, word wrapping, and the font's leading between lines.
    const QRect area = label.contentsRect();
    const QFontMetricsF metrics(label.font());
    QTextLayout layout(text, label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = metrics.leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    const QTextLine line = layout.lineForTextPosition(static_cast<int>(start));
    const qreal left = line.cursorToX(static_cast<int>(start));
    const qreal right = line.cursorToX(static_cast<int>(end));
    const QRectF wordInLabel(left, line.y(), right - left, line.height());
    return wordInLabel.toAlignedRect().translated(label.geometry().topLeft() + area.topLeft());
}

QRect CoverRect(const QRect &design, const QRect &word)
{
    if (word.isEmpty() || design.contains(word)) {
        return design;
    }
    // The word must fit inside the field's border, not under it.
    const int width = std::max(design.width(), word.width() + 2 * AnswerField::BorderPx);
    const int height = std::max(design.height(), word.height());
    QRect cover(0, 0, width, height);
    cover.moveCenter(word.center());
    return cover;
}

} // namespace corvane::ui
