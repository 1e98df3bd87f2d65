#include "ui/window/page_keys.h"

#include "ui/widgets/first_field.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>

namespace corvane::ui {
namespace {

void ShowPageBeside(QTabWidget *pages, int step)
{
    const int count = pages->count();
    if (count == 0) {
        return;
    }
    pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    QWidget *field = FirstFieldOf(pages->currentWidget());
    if (field == nullptr) {
        return;
    }
    // As if tabbed into: a field that starts with a text has it selected, ready to retype. When
    // the focus was on the page left, the switch itself may already have put it in that field,
    // without the selection a Tab gives.
    auto *edit = qobject_cast<QLineEdit *>(field);
    if (edit != nullptr && edit->hasFocus()) {
        edit->selectAll();
    } else {
        field->setFocus(Qt::TabFocusReason);
    }
}

void Bind(QWidget *window, QTabWidget *pages, const QKeySequence &keys, int step)
{
    auto *shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, pages,
                     [pages, step] { ShowPageBeside(pages, step); });
}

} // namespace

void AddPageKeys(QWidget *window, QTabWidget *pages)
{
    // QTabWidget knows Ctrl+Tab only while the focus is inside it, and keeps the focus where
    // it was on the page left; the shortcuts work from anywhere in the window and move it.
    Bind(window, pages, QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    Bind(window, pages, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    // What an X11 keyboard sends for Shift+Tab; without it the tab widget takes the keys and
    // leaves the focus on the tabs.
    Bind(window, pages, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    Bind(window, pages, QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    Bind(window, pages, QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

} // namespace corvane::ui
