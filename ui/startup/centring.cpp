/*
 * Centres a window in its screen's available area, then shows it.
 */
#include "ui/startup/centring.h"

#include <QScreen>
#include <QWidget>

namespace corvane::ui {

void ShowCentred(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        // move() positions the frame's corner, so the frame is what gets centred.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
}

} // namespace corvane::ui
