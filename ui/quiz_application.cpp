#include "ui/quiz_application.h"

#include "ui/app_icon.h"
#include "ui/unit1.h"
#ifdef Q_OS_WIN
#include "ui/windows_frame.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace corvane::ui {

namespace {

// While QApplication connects to the display, Qt's messages are held back. When it cannot
// connect, Qt would print its plug-in diagnostics and abort with advice to reinstall; a user
// can act only on being told that there is no display, so that is the one line printed, and
// the program fails with status 1. Any other start-up failure still ends as Qt ends it.
class DisplayConnectionGuard
{
public:
    explicit DisplayConnectionGuard(const char *programPath)
    {
        const char *slash = std::strrchr(programPath, '/');
        s_program = slash != nullptr ? slash + 1 : programPath;
        s_previous = qInstallMessageHandler(&DisplayConnectionGuard::Hold);
        s_holding = true;
    }
    DisplayConnectionGuard(const DisplayConnectionGuard &) = delete;
    DisplayConnectionGuard &operator=(const DisplayConnectionGuard &) = delete;
    ~DisplayConnectionGuard() { Release(); }

    // The display is open: Qt's messages go where they went before, the held ones first.
    static void Release()
    {
        if (!s_holding) {
            return;
        }
        s_holding = false;
        qInstallMessageHandler(s_previous);
        for (const HeldMessage &message : std::exchange(s_held, {})) {
            const QMessageLogContext context(message.file, message.line, message.function,
                                             message.category);
            qt_message_output(message.type, context, message.text);
        }
    }

private:
    struct HeldMessage {
        QtMsgType type;
        const char *file;
        int line;
        const char *function;
        const char *category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg && IsDisplayFailure()) {
            std::fprintf(stderr,
                         "%s: cannot open the display %s: start it inside a desktop session\n",
                         s_program, DisplayName().constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        s_held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        if (type == QtFatalMsg) {
            // Some other failure: Qt's own diagnostics, then Qt's own end.
            Release();
        }
    }

    static bool IsDisplayFailure()
    {
#ifndef Q_OS_WIN
        // Windows has no display variables: its desktop is always there.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            return true;
        }
#endif
        for (const HeldMessage &message : s_held) {
            if (message.text.contains(QLatin1String("could not connect to display"))
                || message.text.contains(QLatin1String("Failed to create wl_display"))) {
                return true;
            }
        }
        return false;
    }

    static QByteArray DisplayName()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            return qgetenv("DISPLAY");
        }
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return qgetenv("WAYLAND_DISPLAY");
        }
        return QByteArrayLiteral("(DISPLAY is not set)");
    }

    static inline const char *s_program = "";
    static inline bool s_holding = false;
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<HeldMessage> s_held;
};

} // namespace

QFont WindowFont()
{
    constexpr int WindowFontPx = 11;
    QFont font(QString::fromLatin1(TahomaFamily));
    font.setPixelSize(WindowFontPx);
    UseLayoutHinting(font);
    return font;
}

void UseLayoutHinting(QFont &font)
{
#ifdef Q_OS_WIN
    // Full hinting, which Windows would choose, widens the built-in faces' text by 2-3 %, past
    // the room the layouts give it; vertical hinting keeps the advances the layouts were made
    // with, as the Linux desktops' usual slight hinting does.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#else
    // The desktop's font configuration decides, as for every other program.
    Q_UNUSED(font);
#endif
}

void LoadBuiltInFonts()
{
    // Every library of the program puts its faces in this one resource folder, stored
    // uncompressed: the font database then reads them where they lie in the program instead
    // of keeping a copy of each on the heap.
    const QDir folder(QStringLiteral(":/corvane/fonts"));
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        const QResource resource(folder.filePath(file));
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), resource.size()));
        } else {
            QFontDatabase::addApplicationFont(resource.fileName());
        }
    }
}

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
    TForm1 Form1(content, TForm1::Build::ShownPageFirst);
    QObject::connect(&Form1, &TForm1::firstFrameShown, &app,
                     [] { QApplication::setWindowIcon(AppIcon()); });
#ifdef Q_OS_WIN
    UseWindowsFrame(Form1);
#endif
    ShowCentred(Form1);
    return app.exec();
}

void ShowCentred(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
#ifdef Q_OS_WIN
        // Before it is shown, Qt's idea of the frame on Windows leaves out the borders it takes
        // for invisible; the window's whole frame is what is centred.
        const QMargins margins = WindowsFrameMargins(window);
        QRect frame = window.geometry().marginsAdded(margins);
        frame.moveCenter(screen->availableGeometry().center());
        window.setGeometry(frame.marginsRemoved(margins));
#else
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
#endif
    }
    window.show();
}

} // namespace corvane::ui
