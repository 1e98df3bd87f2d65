#include "ui/fonts/built_in_fonts.h"
#include "ui/tests/quiz_window_checks.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using corvane::ui::TForm1;
using namespace corvane::ui::testing;

// Answers of the flowchart quiz that look right but are not, and the other way round.
class FlowchartAnswers : public QObject
{
    Q_OBJECT

private slots:
    void typedAnswer_data()
    {
        QTest::addColumn<Typing>("typing");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("counted");

        QTest::newRow("assignment") << Typing{{"Edit1", ":="}} << "Label8" << true;
        QTest::newRow("assignment with leading space")
            << Typing{{"Edit1", " :="}} << "Label8" << false;
        QTest::newRow("type in capitals") << Typing{{"Edit3", "INTEGER"}} << "Label10" << true;
        QTest::newRow("branches with typographic dash")
            << Typing{{"Edit18", "x := x + i else x := x – i;"}} << "Label35" << false;
        QTest::newRow("branches with hyphen-minus")
            << Typing{{"Edit18", "X := x + I ELSE x:=x-i ;"}} << "Label35" << true;
        QTest::newRow("end spaced capitals") << Typing{{"Edit20", "END ;"}} << "Label37" << true;
        QTest::newRow("end with full stop") << Typing{{"Edit20", "end."}} << "Label37" << false;
        QTest::newRow("loop header mixed case")
            << Typing{{"Edit16", "For i := 1 To 10 Do"}} << "Label23" << true;
        QTest::newRow("declaration spaced")
            << Typing{{"Edit9", "Var X, I : Integer;"}} << "Label13" << true;
        QTest::newRow("declaration without semicolon")
            << Typing{{"Edit9", "var x, i : integer"}} << "Label13" << false;
        QTest::newRow("loop in capitals")
            << Typing{{"Edit5", "FOR"}, {"Edit6", ":="}, {"Edit7", "TO"}, {"Edit8", "DO"}}
            << "Label15" << true;
        // The two-character field cuts ": =" to ": ".
        QTest::newRow("loop spaced assignment")
            << Typing{{"Edit5", "for"}, {"Edit6", ": ="}, {"Edit7", "to"}, {"Edit8", "do"}}
            << "Label15" << false;
        QTest::newRow("properties in number order")
            << Typing{{"Edit12", "2"}, {"Edit13", "3"}, {"Edit14", "4"}, {"Edit15", "1"}}
            << "Label34" << true;
        QTest::newRow("properties in screen order")
            << Typing{{"Edit12", "2"}, {"Edit14", "3"}, {"Edit13", "4"}, {"Edit15", "1"}}
            << "Label34" << false;
        QTest::newRow("three properties right")
            << Typing{{"Edit12", "2"}, {"Edit13", "3"}, {"Edit14", "4"}, {"Edit15", "2"}}
            << "Label34" << false;
        QTest::newRow("printed result") << Typing{{"Edit21", "25"}} << "Label38" << true;
        QTest::newRow("printed result cut") << Typing{{"Edit21", " 25"}} << "Label38" << false;
    }

    void typedAnswer()
    {
        QFETCH(Typing, typing);
        QFETCH(QString, confirmation);
        QFETCH(bool, counted);
        TForm1 window(corvane::flowchart::Content);
        window.finishBuilding();
        TypeInto(window, typing);
        window.Timer2Timer();
        QCOMPARE(window.correctCount(), counted ? 1 : 0);
        QCOMPARE(window.findChild<QLabel *>(confirmation)->isHidden(), !counted);
        for (const auto &entry : typing) {
            QCOMPARE(window.findChild<QWidget *>(entry.first)->property("readOnly").toBool(),
                     counted);
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    QuizWindowChecks checks(corvane::flowchart::Content, FlowchartWindowExpected());
    FlowchartAnswers answers;
    return QTest::qExec(&checks, argc, argv) | QTest::qExec(&answers, argc, argv);
}

#include "tst_flowchart_window.moc"
