// What only this quiz's pages have: the definition's words under their fields whatever font
// the machine resolves, and read with gaps where the fields hide them; the listing's prefilled
// texts, all of them wrong.
#include "testing/quiz_checks/quiz_test_main.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/window/unit1.h"
#include "variants/definition/definition_content.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <cstdlib>

using corvane::ui::TForm1;
using namespace corvane::ui::testing;

namespace {

// Where a word-wrapped label draws a word, worked out here without the window's own code:
// words are set greedily on lines as wide as the label, one line spacing apart.
QRect WordInLabel(const QLabel &label, const QString &word)
{
    const QFontMetrics metrics(label.font());
    const QStringList words = label.text().split(QLatin1Char(' '));
    QString line;
    int lineIndex = 0;
    for (const QString &next : words) {
        const QString candidate = line.isEmpty() ? next : line + QLatin1Char(' ') + next;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > label.width()) {
            line = next;
            ++lineIndex;
        } else {
            line = candidate;
        }
        if (next.startsWith(word)) {
            const int right
                = metrics.horizontalAdvance(line.left(line.size() - next.size()) + word);
            const int left = metrics.horizontalAdvance(line.left(line.size() - next.size()));
            return QRect(label.x() + left, label.y() + lineIndex * metrics.lineSpacing(),
                         right - left, metrics.height());
        }
    }
    return {};
}

// The word's ink: its glyphs' tight bounds on its line's baseline.
QRect InkOf(const QLabel &label, const QString &word)
{
    const QFontMetrics metrics(label.font());
    const QRect box = WordInLabel(label, word);
    return metrics.tightBoundingRect(word).translated(box.left(), box.top() + metrics.ascent());
}

} // namespace

// The definition page's fields hide their words, whatever font the machine resolves.
class DefinitionWords : public QObject
{
    Q_OBJECT

private slots:
    void fieldsCoverTheirWordsOnly_data()
    {
        QTest::addColumn<bool>("builtInTahoma");
        QTest::newRow("built-in Tahoma") << true;
        QTest::newRow("fallback font") << false;
    }

    void fieldsCoverTheirWordsOnly()
    {
        QFETCH(bool, builtInTahoma);
        if (!builtInTahoma) {
            QFontDatabase::removeAllApplicationFonts();
        }
        // Measured while the window's font is still the one it was built with.
        const auto restoreTahoma = qScopeGuard([] { corvane::ui::LoadBuiltInFonts(); });
        TForm1 window(corvane::definition::Content);
        window.finishBuilding();
        const auto *definition = window.findChild<QLabel *>("Label11");
        QCOMPARE(QFontInfo(definition->font()).family() == QLatin1String("Corvane Tahoma"),
                 builtInTahoma);

        // With the built-in face each field keeps its designed size, give or take the
        // pixel of border room either side of its word.
        constexpr int WidthTolerancePx = 2;
        const struct {
            const char *field;
            QString word;
            QSize design;
        } covers[] = {
            {"Edit4", "конечная", {105, 25}},
            {"Edit5", "начального", {138, 25}},
            {"Edit6", "точных", {89, 25}},
            {"Edit7", "понятных", {113, 25}},
        };
        const QStringList allWords = definition->text().split(QLatin1Char(' '));
        for (const auto &cover : covers) {
            const QRect field = window.findChild<QLineEdit *>(cover.field)->geometry();
            const QRect word = WordInLabel(*definition, cover.word);
            QVERIFY2(!word.isEmpty(), qPrintable(cover.word));
            QVERIFY2(field.contains(InkOf(*definition, cover.word)), cover.field);
            if (builtInTahoma) {
                QVERIFY2(std::abs(field.width() - cover.design.width()) <= WidthTolerancePx,
                         cover.field);
                QCOMPARE(field.height(), cover.design.height());
            }
            // Every other word's ink stays in sight (a field may touch the line gap).
            for (const QString &other : allWords) {
                if (other != cover.word) {
                    QVERIFY2(
                        !field.intersects(InkOf(*definition, other)),
                        qPrintable(
                            QStringLiteral("%1 covers %2").arg(QLatin1String(cover.field), other)));
                }
            }
        }
    }

    void prefilledTextsAreWrong()
    {
        TForm1 window(corvane::definition::Content);
        window.finishBuilding();
        const struct {
            const char *field;
            const char *text;
        } prefilled[] = {{"Edit8", "Intajer"}, {"Edit9", "v"}, {"Edit10", "elce"}, {"Edit11", ""}};
        for (const auto &entry : prefilled) {
            QCOMPARE(window.findChild<QLineEdit *>(entry.field)->text(),
                     QString::fromUtf8(entry.text));
        }
        window.Timer2Timer();
        QCOMPARE(window.correctCount(), 0);
        QVERIFY(!window.findChild<QLineEdit *>("Edit8")->isReadOnly());
    }
};

// What only this quiz has: a sentence whose hidden words must not be read out.
class DefinitionAccess : public QObject
{
    Q_OBJECT

private slots:
    void definitionReadWithGaps()
    {
        corvane::ui::TForm1 window(corvane::definition::Content);
        window.finishBuilding();
        auto *definition = window.findChild<QLabel *>(QStringLiteral("Label11"));
        QVERIFY(definition != nullptr);
        const QString heard
            = QAccessible::queryAccessibleInterface(definition)->text(QAccessible::Name);
        QCOMPARE(heard, QStringLiteral("Алгоритм это пропуск последовательность действий, "
                                       "описывающая процесс преобразования объекта из пропуск "
                                       "состояния в конечное, записанная с помощью пропуск и "
                                       "пропуск исполнителю команд."));
        for (const char *hidden : {"конечная", "начального", "точных", "понятных"}) {
            QVERIFY2(!heard.contains(QString::fromUtf8(hidden)), hidden);
            QVERIFY(definition->text().contains(QString::fromUtf8(hidden)));
        }
    }
};

const TestProgram corvane::ui::testing::ThisTestProgram{.make = [] {
    return Tests(std::make_unique<DefinitionWords>(), std::make_unique<DefinitionAccess>());
}};

#include "tst_definition_pages.moc"
