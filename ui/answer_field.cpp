#include "answer_field.h"

#include <QPainter>

namespace corvane::ui {

AnswerField::AnswerField(QWidget *parent)
    : QLineEdit(parent)
{
    // The box is narrow (16 px for one digit), so the style's frame and margins would leave no
    // room for the text: a flat border of our own takes one pixel on each side.
    setFrame(false);
    setTextMargins(1, 0, 1, 0);
}

void AnswerField::lock()
{
    m_locked = true;
    setReadOnly(true);
}

void AnswerField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace corvane::ui
