/*
 * Collects Qt's messages in a static list from the guard's construction until Release, which
 * restores the earlier handler and replays them in order. Hold is the handler in between: on a
 * fatal message it either reports a display failure and exits, or calls Release at once. The state
 * is static because Qt takes a plain function as handler, so only one guard can be active at a
 * time.
 */
#include "ui/startup/display_guard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace corvane::ui {

DisplayConnectionGuard::DisplayConnectionGuard(const char *programPath)
{
    // "/usr/bin/quiz" gives "quiz". The result points into programPath, which must stay valid
    // while messages are held.
    const char *slash = std::strrchr(programPath, '/');
    s_program = slash != nullptr ? slash + 1 : programPath;
    s_previous = qInstallMessageHandler(&DisplayConnectionGuard::Hold);
    s_holding = true;
}

void DisplayConnectionGuard::Release()
{
    if (!s_holding) {
        return;
    }
    // Makes the destructor's later call do nothing.
    s_holding = false;
    // Restored before the replay, or the messages would come straight back into Hold.
    qInstallMessageHandler(s_previous);
    for (const HeldMessage &message : std::exchange(s_held, {})) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
}

void DisplayConnectionGuard::Hold(QtMsgType type, const QMessageLogContext &context,
                                  const QString &text)
{
    if (type == QtFatalMsg && IsDisplayFailure()) {
        std::fprintf(stderr, "%s: cannot open the display %s: start it inside a desktop session\n",
                     s_program, DisplayName().constData());
        std::fflush(stderr);
        // _Exit runs no destructors and need not flush streams, hence the flush before it.
        std::_Exit(1);
    }
    s_held.push_back({type, context.file, context.line, context.function, context.category, text});
    if (type == QtFatalMsg) {
        // Some other failure: Qt's own diagnostics, then Qt's own end.
        Release();
    }
}

bool DisplayConnectionGuard::IsDisplayFailure()
{
    // A platform named in QT_QPA_PLATFORM may need no display, so its presence leaves the decision
    // to the held messages.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    for (const HeldMessage &message : s_held) {
        if (message.text.contains(QLatin1String("could not connect to display"))
            || message.text.contains(QLatin1String("Failed to create wl_display"))) {
            return true;
        }
    }
    return false;
}

QByteArray DisplayConnectionGuard::DisplayName()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        return qgetenv("DISPLAY");
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return qgetenv("WAYLAND_DISPLAY");
    }
    return QByteArrayLiteral("(DISPLAY is not set)");
}

} // namespace corvane::ui
