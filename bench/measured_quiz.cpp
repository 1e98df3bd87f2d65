/*
 * Builds one quiz window from the given content, lets the probe watch it before it is shown, and
 * runs the event loop until the application quits.
 */
#include "bench/measured_quiz.h"

#include "bench/first_frame_probe.h"
#include "ui/quiz_application.h"
#include "ui/unit1.h"

#include <QApplication>

namespace corvane::bench {

int RunMeasuredQuiz(int argc, char **argv, const ui::QuizContent &content)
{
    const ProbeOptions options = ParseProbeOptions(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::LoadBuiltInFonts();

    ui::TForm1 Form1(content);
    WatchFirstFrame(Form1, options);
    ui::ShowCentred(Form1);
    return app.exec();
}

} // namespace corvane::bench
