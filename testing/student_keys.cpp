#include "testing/student_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace corvane::tools {
namespace {

void PressAndRelease(QWidget *widget, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// A test's key clicks take Latin-1 only and would split a surrogate pair in two; answers hold
// Cyrillic and typographic signs, so each character goes as the key event a keyboard layout
// would produce for it.
void TypeText(QWidget *widget, const QString &text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        PressAndRelease(widget, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
    }
}

void TypeOver(QLineEdit *field, const QString &text)
{
    PressAndRelease(field, Qt::Key_A, Qt::ControlModifier, QString());
    TypeText(field, text);
}

} // namespace corvane::tools
