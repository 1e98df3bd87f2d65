#include "ui/quiz_application.h"

#include "packaging/app_icon.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QScreen>

namespace corvane::ui {

void LoadBuiltInFonts()
{
    // Every library of the program puts its faces in this one resource folder.
    const QDir folder(QStringLiteral(":/corvane/fonts"));
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(folder.filePath(file));
    }
}

int RunQuiz(const char *programPath, const QuizContent &content)
{
    int argc = 1;
    char *argv[] = {const_cast<char *>(programPath), nullptr};
    QApplication app(argc, argv);
    app.setWindowIcon(AppIcon());
    // Lets the desktop match the window to the program's .desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    LoadBuiltInFonts();

    TForm1 Form1(content);
    ShowCentred(Form1);
    return app.exec();
}

void ShowCentred(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
}

} // namespace corvane::ui
