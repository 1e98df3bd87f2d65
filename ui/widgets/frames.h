#pragma once

#include <QFrame>
#include <QWidget>

namespace corvane::ui {

// The kinds of widget the quiz window's frame is made of. Each is a class of its own only so
// that assistive technology can be told what it is (see ui/reader/frame_roles.h): the window as a
// window with its caption, the bottom bar as the window's status bar, each page by its tab
// caption, and no empty containers to name on the way from the window to a field.

// The quiz window itself.
class WindowFrame : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The bottom bar with time and grade.
class BottomBar : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// A sunken frame drawn around other controls; it holds nothing a reader should name.
class Bevel : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// One question page.
class QuizPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace corvane::ui
