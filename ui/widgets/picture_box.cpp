#include "ui/widgets/picture_box.h"

#include <QPainter>
#include <QResource>

#include <cstdint>

namespace corvane::ui {
namespace {

QImage BitmapFrom(const char *resourcePath, QSize size)
{
    if (resourcePath == nullptr) {
        return {};
    }
    const QResource resource(QString::fromLatin1(resourcePath));
    const qint64 rowBytes = qint64(sizeof(std::uint32_t)) * size.width();
    // QImage reads 32-bit pixels in place only from 32-bit aligned bytes.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != rowBytes * size.height()
        || reinterpret_cast<std::uintptr_t>(resource.data()) % alignof(std::uint32_t) != 0) {
        return {};
    }
    // The backing store's own format: painted as a plain copy of rows. Any other format goes
    // through Qt's span blending, which splits a 533-row picture over its thread pool.
    return QImage(resource.data(), size.width(), size.height(), rowBytes, QImage::Format_RGB32);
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
