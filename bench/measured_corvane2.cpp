// corvane2 with the first-frame probe: bench_corvane2 [--idle SECONDS]
#include "bench/measured_quiz.h"
#include "variants/definition/definition_content.h"

int main(int argc, char *argv[])
{
    return corvane::bench::RunMeasuredQuiz(argc, argv, corvane::definition::Content);
}
