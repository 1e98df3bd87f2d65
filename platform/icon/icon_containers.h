#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace corvane::icon_tool {

// A Windows .ico holding every image (at most 256 pixels) as a 32-bit bitmap with alpha and an
// AND mask, the classic form that resource compilers and every shell version read, and a
// 256 px image as PNG, as Windows Vista and later read it.
QByteArray MakeIco(const QList<QImage> &images);

// A macOS .icns holding the images as PNG entries. Sizes the format has no PNG slot for are
// left out; a size that is also the double-density form of a smaller one fills both slots.
QByteArray MakeIcns(const QList<QImage> &images);

} // namespace corvane::icon_tool
