/*
 * Turns a page's table into child widgets in three passes. BuildPage first creates a widget for
 * each entry, in table order, and registers labels and fields with the board under the number in
 * their names. It then moves the fields that cover a word onto that word, and last links the
 * fields in tab order. The second pass needs the first complete: a field may stand before its
 * label in the table, and the label must already have its font and width.
 */
#include "page_builder.h"

#include "answer_field.h"
#include "picture_box.h"
#include "widget_board.h"
#include "word_cover.h"

#include <QFrame>
#include <QHash>
#include <QLabel>

#include <algorithm>
#include <cstring>
#include <vector>

namespace corvane::ui {
namespace {

QColor ColourOf(Tint tint)
{
    switch (tint) {
    case Tint::Green:
        return QColor(0, 128, 0);
    case Tint::Navy:
        return QColor(0, 0, 128);
    // Falls through to an invalid colour, which is never used: ApplyLook leaves the palette alone
    // for this tint.
    case Tint::WindowText:
        break;
    }
    return {};
}

QRect RectOf(const Rect &rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

void ApplyLook(QWidget *widget, const ControlSpec &spec)
{
    widget->setObjectName(QString::fromLatin1(spec.name));
    widget->setFont(ControlFont(widget->font(), spec));
    if (spec.tint != Tint::WindowText) {
        QPalette palette = widget->palette();
        // Labels draw their text in WindowText and line edits in Text, so both roles are set.
        palette.setColor(QPalette::WindowText, ColourOf(spec.tint));
        palette.setColor(QPalette::Text, ColourOf(spec.tint));
        widget->setPalette(palette);
    }
    if (spec.accessibleName != nullptr) {
        widget->setAccessibleName(QString::fromUtf8(spec.accessibleName));
    }
}

QLabel *MakeLabel(QWidget *page, const ControlSpec &spec)
{
    auto *label = new QLabel(page);
    // Listing lines such as "if a<b then" are program text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(spec.text));
    // The font has to be set before the sizing below, which measures the text with it.
    ApplyLook(label, spec);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(spec.rect.left, spec.rect.top);
    if (spec.fixedSize) {
        label->resize(spec.rect.width, spec.rect.height);
    } else if (spec.wordWrap) {
        // Wrapping must be on before the height is measured. The table's height is a minimum: a
        // 200 by 26 label whose text needs 39 pixels at that width becomes 200 by 39.
        label->setWordWrap(true);
        label->resize(spec.rect.width,
                      std::max(spec.rect.height, label->heightForWidth(spec.rect.width)));
    } else {
        FitLabelToText(label);
    }
    label->setHidden(spec.hidden);
    return label;
}

AnswerField *MakeField(QWidget *page, const ControlSpec &spec)
{
    auto *field = new AnswerField(page);
    ApplyLook(field, spec);
    // Zero skips the call, since a maximum length of zero would let nothing be typed.
    if (spec.maxLength > 0) {
        field->setMaxLength(spec.maxLength);
    }
    field->setText(QString::fromUtf8(spec.text));
    field->setCursorPosition(0);
    field->setGeometry(RectOf(spec.rect));
    return field;
}

QWidget *MakeOther(QWidget *page, const ControlSpec &spec, const QuizContent &content)
{
    QWidget *widget = nullptr;
    if (spec.kind == ControlKind::Picture) {
        widget = new PictureBox(content.paintPicture, page);
    } else {
        auto *frame = new QFrame(page);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        widget = frame;
    }
    ApplyLook(widget, spec);
    widget->setGeometry(RectOf(spec.rect));
    return widget;
}

} // namespace

void FitLabelToText(QLabel *label)
{
    constexpr int GlyphRoomPx = 1;
    // The margins run left, top, right, bottom and count in adjustSize, so they come first. Text
    // measuring 60 by 13 gives a label of 60 by 14, or 60 by 15 in bold.
    label->setContentsMargins(0, label->font().bold() ? GlyphRoomPx : 0, 0, GlyphRoomPx);
    label->adjustSize();
}

// Reads the first run of digits in the name: "Label12" gives 12, "Edit3b4" gives 3, and a name
// without digits gives 0. The name must not be null.
int NumberInName(const char *name)
{
    const char *digits = name;
    while (*digits != '\0' && (*digits < '0' || *digits > '9')) {
        ++digits;
    }
    int number = 0;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        number = number * 10 + (*digits - '0');
    }
    return number;
}

QFont ControlFont(const QFont &base, const ControlSpec &spec)
{
    QFont font = base;
    if (spec.fontPx > 0) {
        font.setPixelSize(spec.fontPx);
    }
    // Bold and underline are set either way, so neither carries over from the base font; its size
    // does when fontPx is 0.
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

void BuildPage(QWidget *page, const PageSpec &spec, const QuizContent &content, WidgetBoard &board)
{
    page->setObjectName(QString::fromLatin1(spec.name));
    QHash<QByteArray, QLabel *> labels;
    std::vector<std::pair<const ControlSpec *, AnswerField *>> fields;

    for (const ControlSpec &control : spec.controls) {
        switch (control.kind) {
        case ControlKind::Label: {
            QLabel *label = MakeLabel(page, control);
            // The QByteArray key makes the lookup compare characters, not pointers. If a name is
            // repeated, the later label replaces the earlier one.
            labels.insert(QByteArray(control.name), label);
            board.addLabel(NumberInName(control.name), label);
            break;
        }
        case ControlKind::Field: {
            AnswerField *field = MakeField(page, control);
            board.addField(NumberInName(control.name), field);
            fields.emplace_back(&control, field);
            break;
        }
        case ControlKind::Picture:
        case ControlKind::Frame:
            // The page owns the widget as its parent, so the returned pointer can be dropped.
            MakeOther(page, control, content);
            break;
        }
    }

    for (const auto &[control, field] : fields) {
        if (control->coversLabel != nullptr) {
            const QLabel *label = labels.value(QByteArray(control->coversLabel));
            // coversLabel must name a label on this same page.
            Q_ASSERT(label != nullptr);
            const QRect word = WordRect(*label, QString::fromUtf8(control->coversWord));
            field->setGeometry(CoverRect(field->geometry(), word));
        }
        // A field is drawn over any label it overlaps.
        field->raise();
    }

    // Sorting waits until the fields are raised, because table order decides which of them lies on
    // top. Orders 3, 1, 2 are linked as 1 to 2, then 2 to 3. The default of -1 sorts first, and
    // equal orders have no fixed sequence.
    std::sort(fields.begin(), fields.end(),
              [](const auto &a, const auto &b) { return a.first->tabOrder < b.first->tabOrder; });
    for (std::size_t i = 1; i < fields.size(); ++i) {
        QWidget::setTabOrder(fields[i - 1].second, fields[i].second);
    }
}

} // namespace corvane::ui
