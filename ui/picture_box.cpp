/*
 * Forwards each repaint to a stored function with an antialiasing painter.
 */
#include "ui/picture_box.h"

#include <QPainter>

namespace corvane::ui {

PictureBox::PictureBox(PicturePainter painter, QWidget *parent)
    : QWidget(parent)
    , m_painter(painter)
{
    // Qt skips erasing the background, so the function has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_painter != nullptr) {
        m_painter(painter);
    }
}

} // namespace corvane::ui
