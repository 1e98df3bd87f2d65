// The check pass writes the grade twice a second whether or not it changed; an unchanged text
// must not cost a repaint of the bottom bar.
#include "ui/window/unit1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace corvane;
using namespace corvane::ui;

constexpr AnswerItem Items[] = {Item(5, Check{1, MatchRule::Exact, u"a"})};
// Count 0 has a band of its own, so every pass writes the grade text.
constexpr GradeBand Scale[] = {{0, 0, u"2"}, {1, 1, u"5"}};
constexpr FieldId LockOrder[] = {1};
constexpr QuizRules Quiz{Items, {Scale, u"2"}, 1, u"01:00", LockOrder, false};
constexpr Control Controls[] = {
    Field("Edit1", {10, 10, 40, 20}),
    Confirmation("Label5", {60, 10, 40, 20}, "OK", 11),
};
constexpr Page Pages[] = {{"TabSheet1", "1", Controls}};
const QuizContent Content{Quiz, Pages, {"Time:", 100}};

constexpr int PassesWatched = 6;
constexpr int SettleMs = 20; // lets posted update requests reach the window

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

} // namespace

class BarRepaints : public QObject
{
    Q_OBJECT

private slots:
    void unchangedGradeCostsNoRepaint()
    {
        TForm1 window(Content);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *grade = window.findChild<QLabel *>(QStringLiteral("Label4"));
        QVERIFY(grade != nullptr);
        QTest::qWait(SettleMs);

        PaintCounter paints(grade);
        for (int pass = 0; pass < PassesWatched; ++pass) {
            window.Timer2Timer();
            QTest::qWait(SettleMs);
        }
        QCOMPARE(grade->text(), QStringLiteral("2"));
        QCOMPARE(paints.count, 0);

        // The same watch sees the repaint of a grade that does change.
        window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("a"));
        window.Timer2Timer();
        QTest::qWait(SettleMs);
        QCOMPARE(grade->text(), QStringLiteral("5"));
        QVERIFY(paints.count > 0);
    }
};

QTEST_MAIN(BarRepaints)
#include "tst_bar_repaints.moc"
