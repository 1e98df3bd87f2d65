#pragma once

#include <QAccessible>

namespace corvane::ui {

// Qt's factory signature: what assistive technology finds of the window's frame
// (ui/widgets/frames.h) and of the picture: the window as a window with its caption, the
// bottom bar as its status bar, each page as a group named by its tab caption, the picture
// as a graphic, the page tabs as one tab for each page, and no container to name on the way
// from the window to a field.
QAccessibleInterface *FrameFactory(const QString &className, QObject *object);

} // namespace corvane::ui
