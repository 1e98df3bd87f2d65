// Relations of the layout that hold for any right one: the listing's fields in the gaps that
// the listing lines leave for them, and every confirmation beside or below its fields without
// covering one. (The definition's fields over their words: tst_definition_window and
// tst_definition_scale.)
#include "ui/fonts/built_in_fonts.h"
#include "ui/tests/layout_relations.h"
#include "ui/window/unit1.h"
#include "variants/definition/definition_content.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using corvane::ui::TForm1;
using namespace corvane::ui::testing;

namespace {

constexpr double LevelPx = 4.0;
constexpr int SlackPx = 1; // a field's border may touch the glyph beside the gap

double Middle(const QRect &r)
{
    return r.top() + r.height() / 2.0;
}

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

    void confirmationsBesideTheirFields_data()
    {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("below");
        QTest::newRow("Label8") << "Label8" << QStringList{"Edit1"} << false;
        QTest::newRow("Label9") << "Label9" << QStringList{"Edit2"} << false;
        QTest::newRow("Label10") << "Label10" << QStringList{"Edit3"} << false;
        QTest::newRow("Label13") << "Label13" << QStringList{"Edit4", "Edit5", "Edit6", "Edit7"}
                                 << true;
        QTest::newRow("Label24") << "Label24" << QStringList{"Edit8", "Edit9", "Edit10", "Edit11"}
                                 << true;
        QTest::newRow("Label34") << "Label34" << QStringList{"Edit12", "Edit13", "Edit14", "Edit15"}
                                 << true;
    }

    void confirmationsBesideTheirFields()
    {
        QFETCH(QString, confirmation);
        QFETCH(QStringList, fields);
        QFETCH(bool, below);
        const QString problem = below ? BelowProblem(*m_window, confirmation, fields)
                                      : BesideProblem(*m_window, confirmation, fields.first());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

private:
    std::unique_ptr<TForm1> m_window;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    DefinitionGeometry geometry;
    return QTest::qExec(&geometry, argc, argv);
}

#include "tst_definition_geometry.moc"
