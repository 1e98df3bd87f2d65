#include "ui/startup/centring.h"

#include <QScreen>
#include <QWidget>

#ifdef Q_OS_WIN
#include "ui/startup/windows_frame.h"
#endif

namespace corvane::ui {

void ShowCentred(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
#ifdef Q_OS_WIN
        // Before it is shown, Qt's idea of the frame on Windows leaves out the borders it takes
        // for invisible; the window's whole frame is what is centred.
        const QMargins margins = WindowsFrameMargins(window);
        QRect frame = window.geometry().marginsAdded(margins);
        frame.moveCenter(screen->availableGeometry().center());
        window.setGeometry(frame.marginsRemoved(margins));
#else
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
#endif
    }
    window.show();
}

} // namespace corvane::ui
