#include "ui/windows_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace corvane::ui {

void UseWindowsFrame(QWidget &window)
{
    // Under another platform plug-in (the tests' offscreen one) the window has no HWND.
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return;
    }
    // A window of fixed size still gets a sizing border unless it is drawn as a dialog's.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    // The thinner caption changes the frame: Windows and Qt measure it anew before the window
    // is placed in the middle of the screen.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace corvane::ui
