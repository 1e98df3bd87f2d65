#pragma once

#include "quiz_spec.h"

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

struct ControlSpec {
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
    int maxLength = 0;      // fields: 0 means no limit
    int tabOrder = -1;      // fields: place in the page's tab order
    // Fields laid over a word of a word-wrapped label: the label's name and the word. The
    // window moves the field onto the word as the label's own text layout places it.
    const char *coversLabel = nullptr;
    const char *coversWord = nullptr;
    const char *accessibleName = nullptr;

private:
    // Defined before the builders that use it: clang evaluates them in constant expressions
    // only when the template's definition comes first.
    template <typename Member, typename Value>
    constexpr ControlSpec with(Member ControlSpec::*member, Value value) const
    {
        ControlSpec copy = *this;
        copy.*member = value;
        return copy;
    }

public:
    constexpr ControlSpec font(int px) const { return with(&ControlSpec::fontPx, px); }
    constexpr ControlSpec navy() const { return with(&ControlSpec::tint, Tint::Navy); }
    constexpr ControlSpec inBold() const { return with(&ControlSpec::bold, true); }
    constexpr ControlSpec keepSize() const { return with(&ControlSpec::fixedSize, true); }
    constexpr ControlSpec wrapped() const { return with(&ControlSpec::wordWrap, true); }
    constexpr ControlSpec max(int length) const { return with(&ControlSpec::maxLength, length); }
    constexpr ControlSpec tab(int order) const { return with(&ControlSpec::tabOrder, order); }
    constexpr ControlSpec initially(const char *t) const { return with(&ControlSpec::text, t); }
    constexpr ControlSpec named(const char *n) const
    {
        return with(&ControlSpec::accessibleName, n);
    }
    constexpr ControlSpec over(const char *label, const char *word) const
    {
        ControlSpec copy = *this;
        copy.coversLabel = label;
        copy.coversWord = word;
        return copy;
    }
};

constexpr ControlSpec Label(const char *name, Rect rect, const char *text, int fontPx)
{
    ControlSpec spec;
    spec.kind = ControlKind::Label;
    spec.name = name;
    spec.rect = rect;
    spec.text = text;
    spec.fontPx = fontPx;
    return spec;
}

// Confirmation labels are all alike: green, underlined, hidden until their item is right.
constexpr ControlSpec Confirmation(const char *name, Rect rect, const char *text, int fontPx)
{
    ControlSpec spec = Label(name, rect, text, fontPx);
    spec.tint = Tint::Green;
    spec.underline = true;
    spec.hidden = true;
    return spec;
}

constexpr ControlSpec Field(const char *name, Rect rect)
{
    ControlSpec spec;
    spec.kind = ControlKind::Field;
    spec.name = name;
    spec.rect = rect;
    return spec;
}

constexpr ControlSpec Picture(const char *name, Rect rect)
{
    ControlSpec spec;
    spec.kind = ControlKind::Picture;
    spec.name = name;
    spec.rect = rect;
    return spec;
}

constexpr ControlSpec Frame(const char *name, Rect rect)
{
    ControlSpec spec;
    spec.kind = ControlKind::Frame;
    spec.name = name;
    spec.rect = rect;
    return spec;
}

struct PageSpec {
    const char *name;    // TabSheet1, ...
    const char *caption; // the tab's text
    std::span<const ControlSpec> controls;
};

// What differs in the bottom bar between the quizzes.
struct BarSpec {
    const char *timeCaption; // Label1
    int timeValueLeft;       // left edge of Label2
};

// Paints a quiz's picture in its own coordinates (0, 0 to width, height of the picture).
using PicturePainter = void (*)(QPainter &painter);

// One quiz program's content: its engine rules and the window's layout.
struct QuizContent {
    const QuizSpec &quiz;
    std::span<const PageSpec> pages;
    BarSpec bar;
    PicturePainter paintPicture = nullptr;
};

} // namespace corvane::ui
