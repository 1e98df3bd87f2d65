#pragma once

#include "engine/quiz_rules.h"

#include <span>

class QPainter;

namespace corvane::ui {

// Everything below is written by a quiz's content files as constant tables; the window builds
// its widgets from them once, at creation. Texts are UTF-8, positions and sizes are pixels at
// 96 dpi relative to the page, font sizes are pixel heights of Tahoma.

enum class ControlKind {
    Label,
    Field,
    Picture, // the quiz's own drawing, painted by QuizContent::paintPicture
    Frame,   // a sunken frame around other controls
};

enum class Tint {
    WindowText,
    Green, // confirmation labels
    Navy,
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How many characters a field takes, and the words a screen reader says of that after the
// field's name. A field gets both in one step, so that the limit a student meets when typing
// and the one a blind student hears cannot come apart; a quiz makes its limits with the words
// of its own language from the length alone.
struct FieldLimit {
    int length = 0;
    const char *said = nullptr;
};

namespace content_fault {
// Declared and never defined: a table that reaches one of these stops the build, as the
// checks of content_checks.h do.
void ALimitedFieldIsDescribedOtherwise();
} // namespace content_fault

struct Control {
    ControlKind kind = ControlKind::Label;
    const char *name = "";
    Rect rect;
    const char *text = ""; // caption, or a field's initial text
    int fontPx = 0;        // 0: the window's 11 px font
    Tint tint = Tint::WindowText;
    bool bold = false;
    bool underline = false;
    bool hidden = false;
    bool fixedSize = false; // a label that keeps its design size instead of fitting its text
    bool wordWrap = false;  // a label that keeps its width and wraps within it
    int maxLength = 0;      // fields: 0 means no limit; set with limited()
    int tabOrder = -1;      // fields: place in the page's tab order
    // Fields laid over a word of a word-wrapped label: the label's name and the word. The
    // window moves the field onto the word as the label's own text layout places it.
    const char *coversLabel = nullptr;
    const char *coversWord = nullptr;
    const char *accessibleName = nullptr;
    // What a screen reader says after the name: a field's length limit, a block of the
    // flowchart, the picture's content in words.
    const char *accessibleDescription = nullptr;

private:
    // Defined before the builders that use it: clang evaluates them in constant expressions
    // only when the template's definition comes first.
    template <typename Member, typename Value>
    constexpr Control with(Member Control::*member, Value value) const
    {
        Control copy = *this;
        copy.*member = value;
        return copy;
    }

public:
    constexpr Control font(int px) const { return with(&Control::fontPx, px); }
    constexpr Control navy() const { return with(&Control::tint, Tint::Navy); }
    constexpr Control inBold() const { return with(&Control::bold, true); }
    constexpr Control keepSize() const { return with(&Control::fixedSize, true); }
    constexpr Control wrapped() const { return with(&Control::wordWrap, true); }
    constexpr Control tab(int order) const { return with(&Control::tabOrder, order); }
    constexpr Control initially(const char *t) const { return with(&Control::text, t); }
    constexpr Control named(const char *n) const { return with(&Control::accessibleName, n); }
    // A field with a length limit is described by its limit's words and nothing else.
    constexpr Control described(const char *d) const
    {
        if (maxLength > 0) {
            content_fault::ALimitedFieldIsDescribedOtherwise();
        }
        return with(&Control::accessibleDescription, d);
    }
    constexpr Control limited(FieldLimit limit) const
    {
        if (accessibleDescription != nullptr) {
            content_fault::ALimitedFieldIsDescribedOtherwise();
        }
        Control copy = *this;
        copy.maxLength = limit.length;
        copy.accessibleDescription = limit.said;
        return copy;
    }
    constexpr Control over(const char *label, const char *word) const
    {
        Control copy = *this;
        copy.coversLabel = label;
        copy.coversWord = word;
        return copy;
    }
};

constexpr Control Label(const char *name, Rect rect, const char *text, int fontPx)
{
    Control control;
    control.kind = ControlKind::Label;
    control.name = name;
    control.rect = rect;
    control.text = text;
    control.fontPx = fontPx;
    return control;
}

// Confirmation labels are all alike: green, underlined, hidden until their item is right.
constexpr Control Confirmation(const char *name, Rect rect, const char *text, int fontPx)
{
    Control control = Label(name, rect, text, fontPx);
    control.tint = Tint::Green;
    control.underline = true;
    control.hidden = true;
    return control;
}

constexpr Control Field(const char *name, Rect rect)
{
    Control control;
    control.kind = ControlKind::Field;
    control.name = name;
    control.rect = rect;
    return control;
}

constexpr Control Picture(const char *name, Rect rect)
{
    Control control;
    control.kind = ControlKind::Picture;
    control.name = name;
    control.rect = rect;
    return control;
}

constexpr Control Frame(const char *name, Rect rect)
{
    Control control;
    control.kind = ControlKind::Frame;
    control.name = name;
    control.rect = rect;
    return control;
}

struct Page {
    const char *name;    // TabSheet1, ...
    const char *caption; // the tab's text
    std::span<const Control> controls;
};

// What differs in the bottom bar between the quizzes.
struct BarLayout {
    const char *timeCaption; // Label1
    int timeValueLeft;       // left edge of Label2
};

// The number in a control's name: 12 for "Edit12", 38 for "Label38". The engine knows fields
// and labels by these numbers.
constexpr int NumberInName(const char *name)
{
    const char *digits = name;
    while (*digits != '\0' && (*digits < '0' || *digits > '9')) {
        ++digits;
    }
    int number = 0;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        number = number * 10 + (*digits - '0');
    }
    return number;
}

// Paints a quiz's picture in its own coordinates (0, 0 to width, height of the picture).
using PicturePainter = void (*)(QPainter &painter);

// One quiz program's content: its engine rules and the window's layout.
struct QuizContent {
    const QuizRules &quiz;
    std::span<const Page> pages;
    BarLayout bar;
    PicturePainter paintPicture = nullptr;
    // The same picture at 100 % as a resource of 32-bit RGB pixels, drawn from paintPicture at
    // build time: shown at that scale, it spares the first frame the picture's typeface and
    // text layout. nullptr: paintPicture draws at every scale.
    const char *pictureBitmap = nullptr;
    // What a screen reader says first, with the window's caption: which quiz this is, its
    // pages and its minutes (see IntroIsTrue).
    const char *spokenIntro = "";
};

} // namespace corvane::ui
