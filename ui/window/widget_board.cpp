#include "ui/window/widget_board.h"

#include "ui/widgets/answer_field.h"
#include "ui/widgets/bar_value_label.h"
#include "ui/window/engine_text.h"
#include "ui/window/quiz_news.h"

#include <QLabel>

namespace corvane::ui {
namespace {

template <typename T>
void Place(std::vector<T *> &table, int id, T *widget)
{
    const auto index = static_cast<std::size_t>(id);
    if (table.size() <= index) {
        table.resize(index + 1, nullptr);
    }
    table[index] = widget;
}

template <typename T>
T *At(const std::vector<T *> &table, int id)
{
    const auto index = static_cast<std::size_t>(id);
    return (id >= 0 && index < table.size()) ? table[index] : nullptr;
}

} // namespace

void WidgetBoard::addField(FieldId id, AnswerField *field)
{
    Place(m_fields, id, field);
}

void WidgetBoard::addItem(const AnswerItem &item)
{
    for (const Check &check : item.checks()) {
        const auto index = static_cast<std::size_t>(check.field);
        if (m_confirmations.size() <= index) {
            m_confirmations.resize(index + 1, 0);
        }
        m_confirmations[index] = item.confirmation;
    }
}

void WidgetBoard::addLabel(LabelId id, QLabel *label)
{
    Place(m_labels, id, label);
}

void WidgetBoard::setBar(BarValueLabel *time, QLabel *gradeCaption, BarValueLabel *grade)
{
    m_time = time;
    m_gradeCaption = gradeCaption;
    m_grade = grade;
}

AnswerField *WidgetBoard::field(FieldId id) const
{
    return At(m_fields, id);
}

QLabel *WidgetBoard::label(LabelId id) const
{
    return At(m_labels, id);
}

LabelId WidgetBoard::confirmationOf(FieldId id) const
{
    const auto index = static_cast<std::size_t>(id);
    return (id >= 0 && index < m_confirmations.size()) ? m_confirmations[index] : 0;
}

QLabel *WidgetBoard::barLabel(BarLabel role) const
{
    switch (role) {
    case BarLabel::TimeValue:
        return m_time;
    case BarLabel::GradeCaption:
        return m_gradeCaption;
    case BarLabel::GradeValue:
        return m_grade;
    }
    return nullptr;
}

TextView WidgetBoard::fieldText(FieldId id)
{
    // QString copies share their data, so this reads the text without allocating.
    m_lastRead = field(id)->text();
    return EngineView(m_lastRead);
}

bool WidgetBoard::isReadOnly(FieldId id) const
{
    // The field's own record of the lock, which nothing can clear, rather than the widget's
    // read-only flag, which any setReadOnly(false) would.
    return field(id)->isLocked();
}

void WidgetBoard::lockField(FieldId id, LockReason reason)
{
    AnswerField *box = field(id);
    if (box->isLocked()) {
        return;
    }
    box->lock();
    // The item's confirmation tells why, whether or not it is shown yet.
    emit m_news.fieldLocked(box, reason,
                            reason == LockReason::Answered ? label(confirmationOf(id)) : nullptr);
}

void WidgetBoard::showConfirmation(LabelId id)
{
    QLabel *confirmation = label(id);
    confirmation->setVisible(true);
    emit m_news.confirmationShown(confirmation);
}

void WidgetBoard::setBarText(BarLabel role, TextView text)
{
    QLabel *label = barLabel(role);
    // The grade is written on every pass. QLabel::setText skips an unchanged text too, but only
    // once a QString has been built for it; comparing the view first keeps the pass free of
    // allocations and of the resize below.
    if (label->text() == QtView(text)) {
        return;
    }
    const QString shown = QtView(text).toString();
    switch (role) {
    case BarLabel::TimeValue:
        m_time->showValue(shown);
        return;
    case BarLabel::GradeCaption:
        m_gradeCaption->setText(shown);
        return;
    case BarLabel::GradeValue:
        m_grade->showValue(shown);
        emit m_news.gradeChanged(shown);
        return;
    }
}

void WidgetBoard::turnBarLabelRed(BarLabel role)
{
    QLabel *label = barLabel(role);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

} // namespace corvane::ui
