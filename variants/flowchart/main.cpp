/*
 * Runs the flowchart quiz and returns the runner's result as exit code.
 */
#include "ui/startup/run_quiz.h"
#include "variants/flowchart/flowchart_content.h"

int main(int, char *argv[])
{
    return corvane::ui::RunQuiz(argv[0], corvane::flowchart::Content);
}
