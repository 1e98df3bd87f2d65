#include "ui/quiz_application.h"

#include "packaging/app_icon.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>

namespace corvane::ui {

void EnsureTahoma()
{
    // Only the regular face is built in: Qt's synthetic bold of it looks right, while the
    // bold file at hand is barely bolder than the regular. The family is looked up by its own
    // name: hasFamily would run it through the system's alias rules first, and an alias to
    // another font must not count as a Tahoma.
    if (QFontDatabase::styles(QStringLiteral("Tahoma")).isEmpty()) {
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
