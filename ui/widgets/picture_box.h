#pragma once

#include "ui/content/quiz_content.h"

#include <QImage>
#include <QWidget>

namespace corvane::ui {

// Shows a quiz's picture. At 100 % it shows the picture's bitmap, when the quiz has one; at any
// other scale, or drawn into a scaled painter, it paints the vector drawing, so that it stays
// sharp. Under Windows' themed style it lays the drawing on the page, whose colour the theme
// chooses; elsewhere it shows it on its own white paper.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    // `bitmap` names a resource with the picture's pixels at 100 % (`size`), 32-bit RGB
    // (QImage::Format_RGB32, native byte order), row after row, made from `painter` at build
    // time; nullptr, or a resource of another size, leaves the drawing to `painter` at every
    // scale.
    PictureBox(PicturePainter painter, const char *bitmap, QSize size, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FollowStyle();

    PicturePainter m_painter;
    QImage m_bitmap;          // over the resource's bytes where they are stored unpacked
    bool m_inkOnPage = false; // the drawing laid on the page rather than on its own paper
};

} // namespace corvane::ui
