#pragma once

class QTabWidget;
class QWidget;

namespace corvane::ui {

// Page switching from the keyboard anywhere in the window: Ctrl+Tab and Ctrl+PageDown show the
// next page, Ctrl+Shift+Tab and Ctrl+PageUp the previous one, going round at either end. The
// first field of the page shown takes the focus, so the student can type at once; the arrow
// keys on the focused tab bar switch pages too and leave the focus there.
void AddPageKeys(QWidget *window, QTabWidget *pages);

} // namespace corvane::ui
