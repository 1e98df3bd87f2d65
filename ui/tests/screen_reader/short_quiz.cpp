// corvane1's window and content with a one-minute time limit, for the screen reader test to
// hear the time-out without waiting ten minutes. Built for the tests only; the programs have
// no such option.
#include "engine/quiz_rules.h"
#include "ui/startup/run_quiz.h"
#include "variants/flowchart/flowchart_content.h"

int main(int, char *argv[])
{
    using corvane::flowchart::Content;
    static const corvane::QuizRules rules = [] {
        corvane::QuizRules shorter = Content.quiz;
        shorter.timeLimitMinutes = 1;
        shorter.initialTimeText = u"01:00";
        return shorter;
    }();
    static const corvane::ui::QuizContent content{rules, Content.pages, Content.bar,
                                                  Content.paintPicture};
    return corvane::ui::RunQuiz(argv[0], content);
}
