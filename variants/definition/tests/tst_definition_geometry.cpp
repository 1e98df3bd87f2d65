// Relations of the layout that hold for any right one: the listing's fields in the gaps that
// the listing lines leave for them, and every confirmation beside or below its fields without
// covering one. (The definition's fields over their words: tst_definition_pages and
// tst_definition_scale.)
#include "testing/quiz_checks/layout_relations.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "ui/window/unit1.h"
#include "variants/definition/definition_content.h"

#include <QLabel>
#include <QTest>

using corvane::ui::TForm1;
using namespace corvane::ui::testing;

namespace {

constexpr double LevelPx = 4.0;
constexpr int SlackPx = 1; // a field's border may touch the glyph beside the gap

} // namespace

class DefinitionGeometry : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<TForm1>(corvane::definition::Content);
        m_window->finishBuilding();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void listingFieldsInTheirGaps_data()
    {
        // The line's text before the gap and, where the line goes on after it, the text up to
        // where it does.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("through");
        QTest::newRow("type at the end of var") << "Edit8"
                                                << "Label17"
                                                << "var a, b :" << QString();
        QTest::newRow("variable in ReadLn") << "Edit9"
                                            << "Label20"
                                            << "ReadLn ("
                                            << "ReadLn (     ";
        QTest::newRow("else between the WriteLns") << "Edit10"
                                                   << "Label21"
                                                   << "if a<b then WriteLn('a<b')"
                                                   << "if a<b then WriteLn('a<b')         ";
        QTest::newRow("semicolon after ReadLn") << "Edit11"
                                                << "Label22"
                                                << "ReadLn" << QString();
    }

    void listingFieldsInTheirGaps()
    {
        QFETCH(QString, field);
        QFETCH(QString, line);
        QFETCH(QString, before);
        QFETCH(QString, through);
        const auto *box = m_window->findChild<QWidget *>(field);
        const auto *label = m_window->findChild<QLabel *>(line);
        QVERIFY(box != nullptr && label != nullptr);
        QCOMPARE(box->parentWidget(), label->parentWidget());
        QVERIFY(label->text().startsWith(before));
        QVERIFY(label->text().startsWith(through));

        // Where the label draws its text: from its contents' left edge, in its own font.
        const QFontMetrics metrics(label->font());
        const int origin = label->x() + label->contentsRect().left();
        const QRect f = box->geometry();
        const int gapStart = origin + metrics.horizontalAdvance(before);
        QVERIFY2(f.left() >= gapStart - SlackPx,
                 qPrintable(QStringLiteral("%1 starts at %2, before the gap at %3")
                                .arg(field)
                                .arg(f.left())
                                .arg(gapStart)));
        if (!through.isEmpty()) {
            const int gapEnd = origin + metrics.horizontalAdvance(through);
            QVERIFY2(f.left() + f.width() <= gapEnd + SlackPx,
                     qPrintable(QStringLiteral("%1 ends at %2, past the gap's end at %3")
                                    .arg(field)
                                    .arg(f.left() + f.width())
                                    .arg(gapEnd)));
        }
        QVERIFY2(std::abs(Middle(f) - Middle(label->geometry())) <= LevelPx,
                 qPrintable(QStringLiteral("%1 is not level with %2").arg(field, line)));
    }

private:
    std::unique_ptr<TForm1> m_window;
};

// The elements' confirmations to the right of their fields; the three four-field items' below
// all four.
namespace {

const QList<ConfirmationPlace> Places = {
    {"Label8", {"Edit1"}},
    {"Label9", {"Edit2"}},
    {"Label10", {"Edit3"}},
    {"Label13", {"Edit4", "Edit5", "Edit6", "Edit7"}, true},
    {"Label24", {"Edit8", "Edit9", "Edit10", "Edit11"}, true},
    {"Label34", {"Edit12", "Edit13", "Edit14", "Edit15"}, true},
};

} // namespace

const TestProgram corvane::ui::testing::ThisTestProgram{.make = [] {
    return Tests(std::make_unique<DefinitionGeometry>(),
                 std::make_unique<ConfirmationPlaces>(corvane::definition::Content, Places));
}};

#include "tst_definition_geometry.moc"
