#include "ui/widgets/picture_box.h"

#include <QEvent>
#include <QPainter>
#include <QResource>
#include <QStyle>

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
    if (!resource.isValid() || resource.uncompressedSize() != rowBytes * size.height()) {
        return {};
    }
    // The backing store's own format: painted as a plain copy of rows. Any other format goes
    // through Qt's span blending, which splits a 533-row picture over its thread pool.
    const QImage::Format format = QImage::Format_RGB32;
    // QImage reads 32-bit pixels in place only from 32-bit aligned bytes.
    if (resource.compressionAlgorithm() == QResource::NoCompression
        && reinterpret_cast<std::uintptr_t>(resource.data()) % alignof(std::uint32_t) == 0) {
        return QImage(resource.data(), size.width(), size.height(), rowBytes, format);
    }
    // Stored compressed (the Windows programs, where size counts): unpacked once, into an image
    // of its own.
    const QByteArray pixels = resource.uncompressedData();
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), size.width(), size.height(),
                  rowBytes, format)
        .copy();
}

// Windows' themed style paints a tab page from the desktop's theme, in whatever colour the theme
// gives it, not from the palette: there the picture's white paper would stand as a white box on
// the page. Its lines go onto the page instead, as ink, the way the page's texts do. A dark page
// (a high-contrast scheme, which turns the theme off) keeps the paper, so that black lines stay
// readable.
bool InkOnPage(const QWidget &widget)
{
    return widget.style()->name() == QLatin1String("windowsvista")
           && widget.palette().color(QPalette::Window).lightness() >= 128;
}

} // namespace

PictureBox::PictureBox(PicturePainter painter, const char *bitmap, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_painter(painter)
    , m_bitmap(BitmapFrom(bitmap, size))
{
    FollowStyle();
}

void PictureBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        FollowStyle();
    }
    QWidget::changeEvent(event);
}

void PictureBox::FollowStyle()
{
    m_inkOnPage = InkOnPage(*this);
    // On its own paper it covers all it is given to paint; as ink, the page shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_inkOnPage);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_inkOnPage) {
        // The drawing is black on white: multiplied onto the page, its white leaves the page as
        // it is and its black and greys darken it as they darken the paper.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    }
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
