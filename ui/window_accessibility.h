#pragma once

#include <QFrame>
#include <QWidget>

namespace corvane::ui {

// What a screen reader finds around the fields: the window as a window with its caption, the
// bottom bar as the window's status bar (so the reader's status-bar command reads the time and
// the grade), each page by its tab caption with its task as description, and no empty
// containers to name on the way from the window to a field.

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

// One question page. A page that comes into view is new to a screen reader (see
// RenewAccessibleObjects), so its review of the screen finds everything on it.
class QuizPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent *event) override;
};

// Makes Qt build the interfaces above for the window's own widgets. Safe to call any number
// of times.
void InstallWindowAccessibility();

} // namespace corvane::ui
