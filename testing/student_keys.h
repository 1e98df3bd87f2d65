#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The keys a student presses, for the tests and the scripted runs: text reaches a field the
// way a keyboard sends it, one key event per character, so that the field's own limits and
// locks judge it as they judge a student's typing.
namespace corvane::tools {

// Types the text into the widget key by key, as a keyboard with the right layout would.
void TypeText(QWidget *widget, const QString &text);

// Replaces the field's whole text key by key, as a student does: Ctrl+A, then the text.
void TypeOver(QLineEdit *field, const QString &text);

} // namespace corvane::tools
