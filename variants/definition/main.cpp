/*
 * Runs the quiz on the definition content; RunQuiz's result is the exit code.
 */
#include "definition_content.h"
#include "quiz_application.h"

int main(int, char *argv[])
{
    return corvane::ui::RunQuiz(argv[0], corvane::definition::Content);
}
