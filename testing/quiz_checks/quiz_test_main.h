#pragma once

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

// The one main block of the quizzes' test programs (quiz_test_main.cpp): it starts the
// application with the built-in faces, then makes the program's test objects and runs each in
// turn, failing when any of them fails. A test program defines what it runs:
//
//     const TestProgram ThisTestProgram{.make = [] { return Tests(std::make_unique<...>(...)); }};
namespace corvane::ui::testing {

using TestObjects = std::vector<std::unique_ptr<QObject>>;

struct TestProgram {
    TestObjects (*make)() = nullptr; // called once the application runs
    // The font rendering the page pictures are made in (testing/pictures/page_look.h), fixed
    // before the application starts: a desktop's subpixel antialiasing would fringe every glyph
    // with colours of its own.
    bool pageFontRendering = false;
};

extern const TestProgram ThisTestProgram;

template <typename... Objects>
TestObjects Tests(std::unique_ptr<Objects>... objects)
{
    TestObjects all;
    (all.push_back(std::move(objects)), ...);
    return all;
}

} // namespace corvane::ui::testing
