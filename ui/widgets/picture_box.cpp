#include "ui/widgets/picture_box.h"

#include <QPainter>
#include <QResource>

namespace corvane::ui {
namespace {

QImage BitmapFrom(const char *resourcePath, QSize size)
{
    if (resourcePath == nullptr) {
        return {};
    }
    const QResource resource(QString::fromLatin1(resourcePath));
    const qint64 rowBytes = size.width();
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != rowBytes * size.height()) {
        return {};
    }
    return QImage(resource.data(), size.width(), size.height(), rowBytes,
                  QImage::Format_Grayscale8);
}

} // namespace

PictureBox::PictureBox(PicturePainter painter, const char *bitmap, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_painter(painter)
    , m_bitmap(BitmapFrom(bitmap, size))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One bitmap pixel lands on one screen pixel only without scaling.
    if (!m_bitmap.isNull() && painter.deviceTransform().type() <= QTransform::TxTranslate) {
        painter.drawImage(0, 0, m_bitmap);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_painter != nullptr) {
        m_painter(painter);
    }
}

} // namespace corvane::ui
