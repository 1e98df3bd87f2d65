// corvane1 with the first-frame probe: bench_corvane1 [--idle SECONDS]
#include "flowchart_content.h"
#include "measured_quiz.h"

int main(int argc, char *argv[])
{
    return corvane::bench::RunMeasuredQuiz(argc, argv, corvane::flowchart::Content);
}
