#pragma once

class QWidget;

namespace corvane::ui {

// The workarounds of the reader support, each for a fault of Qt's, in this one place.

// Gives the widget and everything inside it new accessible objects, as if just made, when a
// screen reader listens; nothing otherwise. A new object is one the reader has never asked
// about: it drops the old one with all it knew of it, such as a description it keeps a while.
void RenewAccessibleObjects(QWidget *root);

// For widgets that have come into view (a page, a confirmation): renews them as above when a
// reader may have asked about any of them while it was hidden. Qt's AT-SPI bridge (6.4 and
// 6.8) tells a reader only that a widget is "showing" now, never that it is "visible", so a
// reader that once asked about a hidden one (a page not shown, a confirmation not shown yet)
// goes on taking it for invisible, and its review of the screen skips it. Only what was asked
// about while hidden is renewed, and then only once it is shown: each renewal costs memory for
// good (Qt 6.4's accessible cache keeps a connection for every object it ever held), so a page
// shown again and again is not renewed again and again.
void RenewWhereSeenHidden(QWidget *root);

// Starts noting which widgets have accessible objects, and which of them a reader may have
// asked about while hidden (see above). Installed once per process, after the other interface
// factories and before the widgets are made; safe to call again.
void NoteInterfacesMadeHidden();

// Keeps from screen readers what would tell the student nothing: the selection an answer field
// drops as the focus leaves it, which a reader, not yet at the next field, announces as "text
// unselected", and the one it takes as the focus comes, which a reader would announce before
// the field itself and then again with it; and the new selection of the page tabs when a page
// key shows another page from inside a page. And the focus the page tabs take goes to the tab
// of the page shown. Installed once per process; safe to call again.
void FilterReaderEvents();

} // namespace corvane::ui
