#pragma once

#include <QMargins>

class QWidget;

namespace corvane::ui {

// The quiz window's frame on the Windows desktop: a tool window's thin caption with only a
// close button, no sizing border, and a taskbar button of its own with the window's caption,
// which Windows gives a tool window only when asked. Called once, before the window is first
// shown; nothing happens on a platform other than Qt's windows one.
void UseWindowsFrame(QWidget &window);

// The whole frame around the window's client area as Windows draws it, in the window's
// pixels; what Qt says of the frame elsewhere than on the windows platform.
QMargins WindowsFrameMargins(QWidget &window);

} // namespace corvane::ui
