// corvane1's window as the program shows it, with its countdown at two seconds left and held
// there until the screen reader test has put the focus where it wants it: a line on standard
// input lets the countdown go on, so the test hears the time-out within seconds and without
// racing the clock. Built for the tests only; the programs read no input.
#include "ui/fonts/built_in_fonts.h"
#include "ui/reader/reader_support.h"
#include "ui/startup/centring.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"

#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <unistd.h>

namespace {

// Drops the countdown timer's ticks while held.
class CountdownHold : public QObject
{
public:
    bool held = true;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return held && event->type() == QEvent::Timer
               && watched->objectName() == QLatin1String("Timer1");
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    QGuiApplication::setFont(corvane::ui::WindowFont());
    corvane::ui::InstallAccessibility();
    corvane::ui::TForm1 form(corvane::flowchart::Content);
    corvane::ui::SupportReaders(form);

    // Run on before the window is shown, so that no screen reader hears these ticks.
    const auto *time = form.findChild<QLabel *>(QStringLiteral("Label2"));
    while (time->text() != QLatin1String("00:02")) {
        form.Timer1Timer();
    }
    CountdownHold hold;
    app.installEventFilter(&hold);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &form, [&] {
        // Any line, or the end of the input, lets the countdown go on; what was read is of no
        // interest (a (void) cast does not quiet the unused-result warning of release builds).
        char line[64];
        const ssize_t got = read(STDIN_FILENO, line, sizeof line);
        Q_UNUSED(got);
        hold.held = false;
        input.setEnabled(false);
    });
    corvane::ui::ShowCentred(form);
    return app.exec();
}
