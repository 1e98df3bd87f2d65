#include "ui/window/page_builder.h"

#include "ui/widgets/answer_field.h"
#include "ui/widgets/frames.h"
#include "ui/widgets/picture_box.h"
#include "ui/window/widget_board.h"
#include "ui/window/word_cover.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace corvane::ui {
namespace {

QColor ColourOf(Tint tint)
{
    switch (tint) {
    case Tint::Green:
        return QColor(Qt::darkGreen); // (0, 128, 0)
    case Tint::Navy:
        return QColor(Qt::darkBlue); // (0, 0, 128)
    case Tint::WindowText:
        break;
    }
    return {};
}

QRect RectOf(const Rect &rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

void ApplyLook(QWidget *widget, const Control &control)
{
    // Shown or hidden in so many words: a page may be built while it is being shown, and then
    // a widget made on it would stay hidden.
    widget->setVisible(!control.hidden);
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setFont(ControlFont(widget->font(), control));
    if (control.tint != Tint::WindowText) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, ColourOf(control.tint));
        palette.setColor(QPalette::Text, ColourOf(control.tint));
        widget->setPalette(palette);
    }
    if (control.accessibleName != nullptr) {
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
    }
    if (control.accessibleDescription != nullptr) {
        widget->setAccessibleDescription(QString::fromUtf8(control.accessibleDescription));
    }
}

QLabel *MakeLabel(QWidget *page, const Control &control)
{
    auto *label = new QLabel(page);
    // Listing lines such as "if a<b then" are program text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(control.text));
    UseWindowText(label);
    ApplyLook(label, control);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(control.rect.left, control.rect.top);
    if (control.fixedSize) {
        label->resize(control.rect.width, std::max(control.rect.height, TextLineHeight(*label)));
    } else if (control.wordWrap) {
        label->setWordWrap(true);
        label->resize(control.rect.width,
                      std::max(control.rect.height, label->heightForWidth(control.rect.width)));
    } else {
        FitLabelToText(label);
    }
    return label;
}

AnswerField *MakeField(QWidget *page, const Control &control)
{
    auto *field = new AnswerField(page);
    ApplyLook(field, control);
    // The limit comes before the text, so a longer initial text is cut to it; zero keeps
    // QLineEdit's default limit.
    if (control.maxLength > 0) {
        field->setMaxLength(control.maxLength);
    }
    field->setText(QString::fromUtf8(control.text));
    // setText leaves the cursor at the end, which would scroll the start of a long text out of
    // view.
    field->setCursorPosition(0);
    field->setGeometry(RectOf(control.rect));
    return field;
}

QWidget *MakeFrameOrPicture(QWidget *page, const Control &control, const QuizContent &content)
{
    QWidget *widget = nullptr;
    if (control.kind == ControlKind::Picture) {
        // The rect's size is also the size the bitmap must have; if the two differ, the vector
        // drawing is used.
        widget = new PictureBox(content.paintPicture, content.pictureBitmap,
                                QSize(control.rect.width, control.rect.height), page);
    } else {
        auto *frame = new Bevel(page);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        widget = frame;
    }
    ApplyLook(widget, control);
    widget->setGeometry(RectOf(control.rect));
    return widget;
}

} // namespace

int TextLineHeight(const QWidget &widget)
{
    const int design = QFontMetrics(widget.font()).height();
    if (widget.devicePixelRatio() == 1.0) {
        return design;
    }
    const QFontMetricsF exact(widget.font());
    // An ascent of 18.4 and a descent of 4.9 make 23.3, so the line becomes 24 even where the
    // design height is 23.
    return std::max(design, static_cast<int>(std::ceil(exact.ascent() + exact.descent())));
}

void UseWindowText(QLabel *label)
{
    label->setForegroundRole(QPalette::WindowText);
}

void FitLabelToText(QLabel *label)
{
    label->resize(label->sizeHint().width(), TextLineHeight(*label));
}

QFont ControlFont(const QFont &base, const Control &control)
{
    QFont font = base;
    if (control.fontPx > 0) {
        font.setPixelSize(control.fontPx);
    }
    font.setBold(control.bold);
    font.setUnderline(control.underline);
    return font;
}

void BuildPage(QWidget *sheet, const Page &page, const QuizContent &content, WidgetBoard &board)
{
    sheet->setObjectName(QString::fromLatin1(page.name));
    sheet->setAccessibleName(QString::fromUtf8(page.caption));
    QHash<QByteArray, QLabel *> labels;
    std::vector<std::pair<const Control *, AnswerField *>> fields;

    for (const Control &control : page.controls) {
        switch (control.kind) {
        case ControlKind::Label: {
            QLabel *label = MakeLabel(sheet, control);
            labels.insert(QByteArray(control.name), label);
            board.addLabel(NumberInName(control.name), label);
            break;
        }
        case ControlKind::Field: {
            AnswerField *field = MakeField(sheet, control);
            board.addField(NumberInName(control.name), field);
            fields.emplace_back(&control, field);
            break;
        }
        case ControlKind::Picture:
        case ControlKind::Frame:
            MakeFrameOrPicture(sheet, control, content);
            break;
        }
    }

    // Each covered label is laid out once, however many of its words are covered.
    std::map<const QLabel *, LabelLines> covered;
    for (const auto &[control, field] : fields) {
        if (control->coversLabel != nullptr) {
            const QLabel *label = labels.value(QByteArray(control->coversLabel));
            Q_ASSERT(label != nullptr);
            const LabelLines &lines = covered.try_emplace(label, *label).first->second;
            const QRect word = lines.wordRect(QString::fromUtf8(control->coversWord));
            field->setGeometry(CoverRect(field->geometry(), word));
        }
        // A field is drawn over any label it overlaps.
        field->raise();
    }

    std::sort(fields.begin(), fields.end(),
              [](const auto &a, const auto &b) { return a.first->tabOrder < b.first->tabOrder; });
    for (std::size_t i = 1; i < fields.size(); ++i) {
        QWidget::setTabOrder(fields[i - 1].second, fields[i].second);
    }
}

} // namespace corvane::ui
