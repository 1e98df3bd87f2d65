#pragma once

namespace corvane::ui {

// Makes Qt build the window's own accessible interfaces: the roles of its frame widgets
// (ui/widgets/frames.h) and of the picture, and the interfaces of the answer fields, the bar's
// values, the page tabs, the time-out notice and the focus step of a lock announcement; and
// keeps from screen readers the events that would tell a student nothing (FilterReaderEvents).
// The window installs them as it is made, before any of its widgets; anything that shows these
// widgets without a window does the same. Safe to call any number of times.
void InstallAccessibility();

} // namespace corvane::ui
