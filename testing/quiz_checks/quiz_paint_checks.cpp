#include "testing/quiz_checks/quiz_paint_checks.h"

#include "testing/quiz_checks/quiz_window_checks.h"
#include "ui/window/unit1.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace corvane::ui::testing {
namespace {

const QColor Green(0, 128, 0);
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);

// Two desktops. Button text differs from window text in both, so a text that takes the
// wrong one of them shows it.
struct Desktop {
    QColor window, button, windowText, buttonText, base, text;
};
const Desktop Light{{212, 208, 200}, {236, 233, 216}, {0, 0, 0},
                    {96, 64, 0},     {255, 255, 255}, {0, 0, 0}};
const Desktop Dark{{32, 32, 36},    {48, 48, 52}, {232, 232, 232},
                   {160, 200, 255}, {24, 24, 24}, {224, 224, 224}};

QPalette PaletteOf(const Desktop &desktop, const QPalette &base)
{
    QPalette palette = base;
    palette.setColor(QPalette::Window, desktop.window);
    palette.setColor(QPalette::Button, desktop.button);
    palette.setColor(QPalette::WindowText, desktop.windowText);
    palette.setColor(QPalette::ButtonText, desktop.buttonText);
    palette.setColor(QPalette::Base, desktop.base);
    palette.setColor(QPalette::Text, desktop.text);
    return palette;
}

void UseLook(const QString &styleName, const Desktop &desktop)
{
    QStyle *style = QStyleFactory::create(styleName);
    QVERIFY(style != nullptr);
    QApplication::setStyle(style);
    QApplication::setPalette(PaletteOf(desktop, style->standardPalette()));
}

// Grabs each page once and keeps the pictures until the window changes.
class Shots
{
public:
    explicit Shots(TForm1 &window)
        : m_window(window)
    {}
    const QImage &of(const QString &parent)
    {
        auto it = m_shots.find(parent);
        if (it == m_shots.end()) {
            it = m_shots.insert(parent, GrabShowing(m_window, parent));
        }
        return *it;
    }
    void changed() { m_shots.clear(); }

private:
    TForm1 &m_window;
    QHash<QString, QImage> m_shots;
};

} // namespace

QList<TextSpot> ConfirmationSpots(const WindowExpectations &window)
{
    QList<TextSpot> spots;
    for (const corvane::testing::TypedAnswer &item :
         corvane::testing::RightAnswers(window.answers)) {
        const QString name = NameOf("Label", item.confirmation);
        const auto row = std::find_if(window.controls.begin(), window.controls.end(),
                                      [&name](const DesignedControl &c) { return c.name == name; });
        // One without a row is left out, which the checks find as one confirmation too few.
        if (row != window.controls.end()) {
            spots.append({row->page, row->name, row->rect});
        }
    }
    return spots;
}

QuizPaintChecks::QuizPaintChecks(const QuizContent &content, PaintExpectations expected)
    : m_content(content)
    , m_expected(std::move(expected))
{}

void QuizPaintChecks::cleanup()
{
    UseLook(QStringLiteral("Fusion"), Light);
}

void QuizPaintChecks::confirmationsAppearAsItemsAreRight()
{
    UseLook(QStringLiteral("Fusion"), Light);
    TForm1 window(m_content);
    window.finishBuilding();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto answers = corvane::testing::RightAnswers(m_expected.answers);
    QCOMPARE(qsizetype(answers.size()), m_expected.confirmations.size());

    Shots shots(window);
    for (qsizetype right = 0; right <= m_expected.confirmations.size(); ++right) {
        if (right > 0) {
            // The item the next confirmation is for.
            const QString label = m_expected.confirmations[right - 1].name;
            const auto answer = std::find_if(answers.begin(), answers.end(), [&](const auto &a) {
                return NameOf("Label", a.confirmation) == label;
            });
            QVERIFY2(answer != answers.end(), qPrintable(label));
            TypeAnswer(window, *answer);
            window.Timer2Timer();
            shots.changed();
        }
        for (qsizetype i = 0; i < m_expected.confirmations.size(); ++i) {
            const TextSpot &spot = m_expected.confirmations[i];
            const QImage &shot = shots.of(spot.parent);
            const QString problem = i < right ? TextProblem(shot, window, spot, Green, true)
                                              : BlankProblem(shot, window, spot);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("%1 right: %2").arg(right).arg(problem)));
        }
    }
}

void QuizPaintChecks::coloursUnderEveryLook_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    for (const char *style : {"Fusion", "Windows"}) {
        QTest::addRow("%s, light desktop", style) << QString::fromLatin1(style) << false;
        QTest::addRow("%s, dark desktop", style) << QString::fromLatin1(style) << true;
    }
}

void QuizPaintChecks::coloursUnderEveryLook()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    const Desktop &desktop = dark ? Dark : Light;
    UseLook(style, desktop);
    TForm1 window(m_content);
    window.finishBuilding();
    // The test counts the seconds itself: the window's own countdown is held, also after each
    // tick the test gives, or a slow machine's real second would be counted as well.
    auto *countdown = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(countdown != nullptr);
    countdown->stop();
    const auto countSecond = [&window, countdown] {
        window.Timer1Timer();
        countdown->stop();
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Shots shots(window);
    const auto expectText = [&](const TextSpot &spot, const QColor &colour, bool underlined) {
        const QString problem
            = TextProblem(shots.of(spot.parent), window, spot, colour, underlined);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    };

    // The window stands on the desktop's button face: beside the tabs, and in the bar.
    const QImage &bar = shots.of(QStringLiteral("Panel1"));
    QCOMPARE(bar.pixelColor(600, 8), desktop.button);
    QCOMPARE(bar.pixelColor(450, 620), desktop.button);

    for (const TextSpot &spot : m_expected.plain) {
        expectText(spot, desktop.windowText, false);
    }
    for (const TextSpot &spot : m_expected.navy) {
        expectText(spot, Navy, false);
    }
    for (const TextSpot &spot : m_expected.bar) {
        expectText(spot, desktop.windowText, false);
        const Ink ink = InkIn(bar, WindowBox(window, spot));
        QVERIFY2(
            SameColour(ink.background, desktop.button),
            qPrintable(QStringLiteral("%1 stands on %2").arg(spot.name, Describe(ink.background))));
    }

    for (const corvane::testing::TypedAnswer &answer :
         corvane::testing::RightAnswers(m_expected.answers)) {
        TypeAnswer(window, answer);
    }
    window.Timer2Timer();
    shots.changed();
    for (const TextSpot &spot : m_expected.confirmations) {
        expectText(spot, Green, true);
    }
    for (const QString &name : m_expected.navyFields) {
        const auto *field = window.findChild<const QWidget *>(name);
        QVERIFY2(field != nullptr, qPrintable(name));
        const TextSpot spot{field->parentWidget()->objectName(), name, field->geometry()};
        // Inside its one-pixel border, on the field's own base colour.
        const QImage &shot = shots.of(spot.parent);
        const Ink ink = InkIn(shot, WindowBox(window, spot).adjusted(2, 2, -2, -2));
        QVERIFY2(SameColour(ink.background, desktop.base), qPrintable(name));
        QVERIFY2(ink.pixels > 0 && SameColour(ink.solid, Navy),
                 qPrintable(QStringLiteral("%1: typed text in %2").arg(name, Describe(ink.solid))));
    }

    // A second before the time-out nothing has turned; at it the grade does, if the quiz says.
    for (int tick = 1; tick < m_expected.ticksToTimeOut; ++tick) {
        countSecond();
    }
    shots.changed();
    for (const TextSpot &spot : m_expected.bar) {
        expectText(spot, desktop.windowText, false);
    }
    countSecond();
    shots.changed();
    for (const TextSpot &spot : m_expected.bar) {
        const bool grade
            = spot.name == QLatin1String("Label3") || spot.name == QLatin1String("Label4");
        expectText(spot, grade && m_expected.gradeTurnsRed ? Red : desktop.windowText, false);
    }
}

} // namespace corvane::ui::testing
