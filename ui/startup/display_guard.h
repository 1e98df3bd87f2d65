#pragma once

#include <QString>

#include <vector>

namespace corvane::ui {

// While QApplication connects to the display, Qt's messages are held back. When it cannot
// connect, Qt would print its plug-in diagnostics and abort with advice to reinstall; a user
// can act only on being told that there is no display, so that is the one line printed, and
// the program fails with status 1. Any other start-up failure still ends as Qt ends it.
class DisplayConnectionGuard
{
public:
    explicit DisplayConnectionGuard(const char *programPath);
    DisplayConnectionGuard(const DisplayConnectionGuard &) = delete;
    DisplayConnectionGuard &operator=(const DisplayConnectionGuard &) = delete;
    ~DisplayConnectionGuard() { Release(); }

    // The display is open: Qt's messages go where they went before, the held ones first.
    static void Release();

private:
    struct HeldMessage {
        QtMsgType type;
        const char *file;
        int line;
        const char *function;
        const char *category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static bool IsDisplayFailure();
    static QByteArray DisplayName();

    static inline const char *s_program = "";
    static inline bool s_holding = false;
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<HeldMessage> s_held;
};

} // namespace corvane::ui
