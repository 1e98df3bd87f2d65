// corvane2 with the first-frame probe: bench_corvane2 [--idle SECONDS]
#include "definition_content.h"
#include "measured_quiz.h"

int main(int argc, char *argv[])
{
    return corvane::bench::RunMeasuredQuiz(argc, argv, corvane::definition::Content);
}
