#pragma once

#include "ui/layout/quiz_layout.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QWidget;

namespace corvane::ui {
class TForm1;
}

namespace corvane::ui::testing {

// A self-sizing label's size as designed.
struct LabelSize {
    QString name;
    int width = 0;
    int height = 0;
    bool bold = false;
};

// What a quiz's window must show, written out by each quiz's test independently of the
// content tables the window is built from.
struct WindowExpectations {
    QStringList pageNames; // object names of the pages, in tab order
    QStringList tabCaptions;
    QList<QStringList> tabOrders; // per page, the fields in the order Tab visits them
    QString timeCaption;
    int timeValueLeft = 0;
    QString initialTime;
    int ticksToTimeOut = 0; // the tick that locks every field
    int fieldCount = 0;
    QStringList gradesByCount;   // the grade shown after 0, 1, 2, ... items are right
    QList<LabelSize> labelSizes; // the self-sizing labels, the bar's time caption among them
    int labelWidthTolerance = 0; // px between a regular self-sizing label and its design width
};

// The checks every quiz window must pass, run by each quiz's test over its own content.
class QuizWindowChecks : public QObject
{
    Q_OBJECT

public:
    QuizWindowChecks(const QuizContent &content, WindowExpectations expected);
    ~QuizWindowChecks() override;

private slots:
    void init();
    void cleanup();

    void frame();
    void controls_data();
    void controls();
    void labelsTakeTheirDesignSize_data();
    void labelsTakeTheirDesignSize();
    void boldLabelsDrawHeavierStrokes_data();
    void boldLabelsDrawHeavierStrokes();
    void answerKeyAndLockOrderNameLayoutFields();
    void tabOrder_data();
    void tabOrder();
    void wholeKeyTypedWalksTheGrade();
    void timeOutLocksEverythingAndFreezesTheGrade();
    void lockedFieldRefusesEditing_data();
    void lockedFieldRefusesEditing();
    void shippedBuildShowsTheSamePages_data();
    void shippedBuildShowsTheSamePages();
    void shippedBuildDrawsTheFirstFrameBeforeTheOtherPages();
    void shippedBuildPageSwitchedToEarlyTakesTheFocus();
    void shippedBuildStacksTheControlsInTheSameOrder();
    void shippedBuildHasEveryFieldForTheFirstTimer_data();
    void shippedBuildHasEveryFieldForTheFirstTimer();

private:
    const QuizContent &m_content;
    WindowExpectations m_expected;
    std::unique_ptr<TForm1> m_window;
};

// A control's object name from its number: NameOf("Edit", 12) is "Edit12".
QString NameOf(const char *prefix, int number);

// The window's control of that object name, or null.
template <typename T = QWidget>
T *Child(const QObject &window, const QString &name)
{
    return window.findChild<T *>(name);
}

// Types the text into the widget key by key, as a keyboard with the right layout would.
void TypeText(QWidget *field, const QString &text);

// Types an item's expected answers into its fields, as a student would.
void TypeAnswers(TForm1 &window, const AnswerItem &item);

// Typed answers for a table row: "Edit18=x := x + i" entries, each field cleared first.
using Typing = QList<QPair<QString, QString>>;
void TypeInto(TForm1 &window, const Typing &typing);

} // namespace corvane::ui::testing
