#include "ui/startup/run_quiz.h"

#include "ui/fonts/built_in_fonts.h"
#include "ui/reader/reader_support.h"
#include "ui/startup/app_icon.h"
#include "ui/startup/centring.h"
#include "ui/startup/display_guard.h"
#ifdef Q_OS_WIN
#include "ui/startup/windows_frame.h"
#endif
#include "ui/window/unit1.h"

#include <QApplication>
#include <QFont>

namespace corvane::ui {

int RunQuiz(const char *programPath, const QuizContent &content)
{
    int argc = 1;
    char *argv[] = {const_cast<char *>(programPath), nullptr, nullptr, nullptr};
#ifdef Q_OS_WIN
    // The FreeType engine lays the built-in faces out as on Linux, with the advances the
    // layouts were measured with; GDI's own hinting makes the text wider. A platform chosen
    // from outside (the tests' offscreen one) is left as it is.
    char platformOption[] = "-platform";
    char platformValue[] = "windows:fontengine=freetype";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        argv[argc++] = platformOption;
        argv[argc++] = platformValue;
    }
#endif
    DisplayConnectionGuard displayGuard(programPath);
    QApplication app(argc, argv);
    displayGuard.Release();
    // Lets the desktop match the window to the program's .desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    LoadBuiltInFonts();
    // A line edit lays out its empty text in the application's font before it takes the one
    // it inherits; with the desktop's default font there, the first field would have fontconfig
    // resolve and load a face the window never shows. Nothing outside the window draws text.
    QGuiApplication::setFont(WindowFont());

    // The pages not shown and the icon wait until the first frame is out: building hidden
    // pages and handing the icon's bitmaps to the platform would only delay it.
    // Before any widget, so that each gets the interface a reader is to find.
    InstallAccessibility();
    TForm1 Form1(content);
    SupportReaders(Form1);
    QObject::connect(&Form1, &TForm1::firstFrameShown, &app,
                     [] { QApplication::setWindowIcon(AppIcon()); });
#ifdef Q_OS_WIN
    UseWindowsFrame(Form1);
#endif
    ShowCentred(Form1);
    return app.exec();
}

} // namespace corvane::ui
