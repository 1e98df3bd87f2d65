#include "ui/reader/page_lines.h"

#include "ui/widgets/answer_field.h"
#include "ui/widgets/picture_box.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace corvane::ui {
namespace {

const char *const Gap = "пропуск";

// A field whose middle lies on the label: on a word it covers, or where the label's text
// leaves room for it.
bool StandsIn(const AnswerField *field, const QLabel *label)
{
    return label->geometry().contains(field->geometry().center());
}

std::vector<const AnswerField *> FieldsIn(const QLabel *label)
{
    std::vector<const AnswerField *> fields;
    if (label->parentWidget() == nullptr || !label->accessibleName().isEmpty()) {
        return fields;
    }
    for (const AnswerField *field :
         label->parentWidget()->findChildren<AnswerField *>(Qt::FindDirectChildrenOnly)) {
        if (StandsIn(field, label)) {
            fields.push_back(field);
        }
    }
    std::sort(fields.begin(), fields.end(), [](const auto *a, const auto *b) {
        return a->geometry().left() < b->geometry().left();
    });
    return fields;
}

bool InAnyLabel(const AnswerField *field)
{
    for (const QLabel *label :
         field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisibleTo(field->parentWidget()) && StandsIn(field, label)) {
            return true;
        }
    }
    return false;
}

QString FieldSaid(const AnswerField *field)
{
    return field->isLocked() ? field->text() : QString::fromUtf8(Gap);
}

// One thing on the page as it is said, and the rows it takes.
struct Said {
    QString text;
    int top;
    int bottom;
    int left;
};

QString LabelSaid(const QLabel *label)
{
    const std::vector<const AnswerField *> fields = FieldsIn(label);
    if (fields.empty()) {
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
    QStringList parts;
    const QList<LabelPiece> pieces = PiecesAroundFields(label);
    std::size_t next = 0;
    for (const LabelPiece &piece : pieces) {
        while (next < fields.size()
               && fields[next]->mapToGlobal(QPoint(0, 0)).x() < piece.rect.left()) {
            parts << FieldSaid(fields[next++]);
        }
        parts << piece.text;
    }
    while (next < fields.size()) {
        parts << FieldSaid(fields[next++]);
    }
    return parts.join(QLatin1Char(' '));
}

bool EndsInAWord(const QString &line)
{
    return !line.isEmpty() && line.back().isLetterOrNumber();
}

} // namespace

QList<LabelPiece> PiecesAroundFields(const QLabel *label)
{
    QList<LabelPiece> pieces;
    const std::vector<const AnswerField *> fields = FieldsIn(label);
    if (fields.empty()) {
        return pieces;
    }
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    const QRect area = label->contentsRect();
    // Where each field's middle falls in the text.
    std::vector<qsizetype> cuts;
    for (const AnswerField *field : fields) {
        const int middle = label->mapFromParent(field->geometry().center()).x() - area.left();
        qsizetype at = 0;
        while (at < text.size() && metrics.horizontalAdvance(text.left(at + 1)) <= middle) {
            ++at;
        }
        cuts.push_back(at);
    }
    cuts.push_back(text.size());
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        qsizetype start = from;
        qsizetype end = cut;
        while (start < end && text.at(start).isSpace()) {
            ++start;
        }
        while (end > start && text.at(end - 1).isSpace()) {
            --end;
        }
        if (start < end) {
            const int left = area.left() + metrics.horizontalAdvance(text.left(start));
            const int width = metrics.horizontalAdvance(text.mid(start, end - start));
            const QPoint corner = label->mapToGlobal(QPoint(left, area.top()));
            pieces.append(
                {text.mid(start, end - start), QRect(corner, QSize(width, area.height()))});
        }
        from = cut;
    }
    return pieces;
}

QString PageLinesSaid(const QWidget *page)
{
    std::vector<Said> things;
    for (const QWidget *widget : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisibleTo(page)) {
            continue;
        }
        const QRect place = widget->geometry();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            things.push_back({LabelSaid(label), place.top(), place.bottom(), place.left()});
        } else if (const auto *field = qobject_cast<const AnswerField *>(widget)) {
            if (!InAnyLabel(field)) {
                things.push_back({FieldSaid(field), place.top(), place.bottom(), place.left()});
            }
        } else if (qobject_cast<const PictureBox *>(widget) != nullptr) {
            // It stands beside many lines; it is said where it begins.
            things.push_back({widget->accessibleName(), place.top(), place.top(), place.left()});
        }
    }
    // Lines top to bottom: a thing whose middle row lies within a line's rows is on it.
    std::sort(things.begin(), things.end(),
              [](const Said &a, const Said &b) { return a.top + a.bottom < b.top + b.bottom; });
    std::vector<std::vector<Said>> lines;
    for (const Said &thing : things) {
        if (thing.text.trimmed().isEmpty()) {
            continue;
        }
        const int middle = (thing.top + thing.bottom) / 2;
        if (!lines.empty() && lines.back().front().top <= middle
            && middle <= lines.back().front().bottom) {
            lines.back().push_back(thing);
        } else {
            lines.push_back({thing});
        }
    }
    QStringList said;
    for (std::vector<Said> &line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const Said &a, const Said &b) { return a.left < b.left; });
        QStringList words;
        for (const Said &thing : line) {
            words << thing.text.simplified();
        }
        QString text = words.join(QLatin1Char(' '));
        if (EndsInAWord(text)) {
            text += QLatin1Char('.');
        }
        said << text;
    }
    return said.join(QLatin1Char(' '));
}

} // namespace corvane::ui
