#pragma once

#include "variants/flowchart/flowchart_picture.h"

#include <QImage>
#include <QPainter>

namespace corvane::flowchart::testing {

// The flowchart as its drawing code paints it, antialiased as the window paints it, on a
// background of the colour given, at `scale` device pixels per picture pixel.
inline QImage DrawnFlowchart(int scale = 1, Qt::GlobalColor background = Qt::white)
{
    QImage image(PictureWidth * scale, PictureHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintFlowchart(painter);
    }
    return image;
}

} // namespace corvane::flowchart::testing
