#pragma once

#include "ui/content/quiz_content.h"

#include <span>
#include <string_view>

// The quiz programs by name, each with its content, for the tools, tests and benchmarks that
// go over every program. The table is generated from the list of programs in
// variants/CMakeLists.txt as the build is configured.
namespace corvane::tools {

struct QuizProgram {
    std::string_view name; // the program, as installed: "corvane1"
    const ui::QuizContent *content;
};

// In the order of the list of programs.
std::span<const QuizProgram> QuizPrograms();

// The content of the program of that name, or nullptr.
const ui::QuizContent *ContentOf(std::string_view program);

} // namespace corvane::tools
