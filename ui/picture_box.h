#pragma once

#include "ui/quiz_layout.h"

#include <QWidget>

namespace corvane::ui {

// Shows a quiz's picture. It is painted as vector drawing on every paint, so it stays sharp
// at any display scale.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(PicturePainter painter, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PicturePainter m_painter;
};

} // namespace corvane::ui
