#include "flowchart_content.h"

#include <QPainter>

namespace corvane::flowchart {

void PaintFlowchart(QPainter &painter)
{
    painter.fillRect(0, 0, PictureWidth, PictureHeight, Qt::white);
}

} // namespace corvane::flowchart
