/*
 * Pairs program names with quiz contents in one constant table, which both public functions read
 * and which must match the build's list for compilation to succeed.
 */
#include "tools/program_table.h"

#include "variants/definition/definition_content.h"
#include "variants/flowchart/flowchart_content.h"

#include <algorithm>

namespace corvane::tools {
namespace {

constexpr QuizProgram Programs[] = {
    {"corvane1", &flowchart::Content},
    {"corvane2", &definition::Content},
};

// The build passes the list of programs as one string, the names separated by spaces.
constexpr bool NamesTheListedPrograms(std::string_view listed)
{
    for (const QuizProgram &program : Programs) {
        const std::string_view name = listed.substr(0, listed.find(' '));
        if (name != program.name) {
            return false;
        }
        // Drops the name and the space after it; the last name has none, so "corvane1 corvane2"
        // loses 9 characters, then 8 rather than 9.
        listed.remove_prefix(std::min(listed.size(), name.size() + 1));
    }
    // Text left over, such as a third name, fails the check.
    return listed.empty();
}

static_assert(NamesTheListedPrograms(CORVANE_PROGRAM_LIST),
              "the table must name the programs of variants/CMakeLists.txt, in its order");

} // namespace

std::span<const QuizProgram> QuizPrograms()
{
    // The span views static storage, so it stays valid after the return.
    return Programs;
}

const ui::QuizContent *ContentOf(std::string_view program)
{
    for (const QuizProgram &entry : Programs) {
        if (entry.name == program) {
            return entry.content;
        }
    }
    return nullptr;
}

} // namespace corvane::tools
