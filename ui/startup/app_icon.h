#pragma once

#include <QIcon>

namespace corvane::ui {

// The programs' icon, a sheet of paper with a pencil, from the bitmaps built into the program
// in every size the desktop asks for. It needs no vector renderer, image decoder or image
// plug-in at run time.
QIcon AppIcon();

} // namespace corvane::ui
