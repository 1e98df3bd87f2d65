#include "ui/startup/windows_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace corvane::ui {
namespace {

bool OnWindowsPlatform()
{
    // Under another platform plug-in (the tests' offscreen one) a window has no HWND.
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

void UseWindowsFrame(QWidget &window)
{
    if (!OnWindowsPlatform()) {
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

QMargins WindowsFrameMargins(QWidget &window)
{
    if (!OnWindowsPlatform()) {
        const QRect frame = window.frameGeometry();
        const QRect client = window.geometry();
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](long pixels) { return qRound(pixels / ratio); };
    return {logical(origin.x - frame.left), logical(origin.y - frame.top),
            logical(frame.right - (origin.x + client.right)),
            logical(frame.bottom - (origin.y + client.bottom))};
}

} // namespace corvane::ui
