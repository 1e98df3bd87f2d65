// corvane1 with the first-frame probe: bench_corvane1 [--idle SECONDS]
#include "bench/measured_quiz.h"
#include "variants/flowchart/flowchart_content.h"

int main(int argc, char *argv[])
{
    return corvane::bench::RunMeasuredQuiz(argc, argv, corvane::flowchart::Content);
}
