#pragma once

class QWidget;

namespace corvane::ui {

class QuizNews;
class TForm1;

// Makes what happens in a quiz window heard by a screen reader: what the window tells in its
// news (a page shown, a field locked, the grade changed, the time up) becomes what a reader is
// told, and the window's widgets get the accessible interfaces that say what they are. The
// program sets it up once for its window, before the window is shown; the window itself knows
// nothing of readers. Nothing happens for a reader while none listens. InstallAccessibility
// comes first, before the window is made.
void SupportReaders(TForm1 &window);
// The same for the widgets of a quiz's pages shown in some other top-level widget.
void SupportReaders(QWidget *window, QuizNews &news);

// The part that is the same for every window, and is enough for widgets that only need to be
// found as they are (their interfaces, and the events that tell a reader nothing kept from it):
// installed once per process, before the widgets are made; safe to call any number of times.
void InstallAccessibility();

} // namespace corvane::ui
