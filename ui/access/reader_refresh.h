#pragma once

class QWidget;

namespace corvane::ui {

// Gives the widget and everything inside it new accessible objects, as if just made, when a
// screen reader listens; nothing otherwise. For widgets that come into view: Qt tells a reader
// only that they are "showing" now, never that they are "visible", and a reader that once
// asked about one of them while it was hidden (the pages not shown, a confirmation not shown
// yet) goes on taking it for invisible, so that its review of the screen skips it. A new
// object is one the reader has never asked about.
void RenewAccessibleObjects(QWidget *root);

// Keeps from screen readers what would tell the student nothing: the selection an answer field
// drops as the focus leaves it, which a reader, not yet at the next field, announces as "text
// unselected", and the one it takes as the focus comes, which a reader would announce before
// the field itself and then again with it; and the new selection of the page tabs when a page
// key shows another page from inside a page. Installed once per process; safe to call again.
void FilterReaderEvents();

} // namespace corvane::ui
