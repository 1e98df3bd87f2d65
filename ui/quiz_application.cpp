#include "quiz_application.h"

#include "app_icon.h"
#include "unit1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>

namespace corvane::ui {

void EnsureTahoma()
{
    // Only the regular face is built in: Qt's synthetic bold of it looks right, while the
    // bold file at hand is barely bolder than the regular.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        QFontDatabase::addApplicationFont(QStringLiteral(":/corvane/fonts/tahoma.ttf"));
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
    EnsureTahoma();

    TForm1 Form1(content);
    if (const QScreen *screen = Form1.screen()) {
        QRect frame = Form1.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        Form1.move(frame.topLeft());
    }
    Form1.show();
    return app.exec();
}

} // namespace corvane::ui
