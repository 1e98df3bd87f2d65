#pragma once

#include "engine/testing/typed_answers.h"
#include "testing/student_keys.h"
#include "ui/content/quiz_content.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

class QWidget;

namespace corvane::ui {
class TForm1;
}

namespace corvane::ui::testing {

// How a control of a page looks and behaves beyond its place and text, as the quiz's page
// tables give it; combined with |.
enum DesignedLook : int {
    Plain = 0,
    Bold = 1 << 0,
    Underlined = 1 << 1,
    Hidden = 1 << 2,
    FixedSize = 1 << 3,   // a label that keeps its design size
    WordWrapped = 1 << 4, // a label that keeps its width and wraps its text within it
    OverItsWord = 1 << 5, // a field the window moves onto the word of a label it hides
};

// One row of a quiz's page tables, written out in the quiz's test from the quiz's description.
struct DesignedControl {
    QString page;             // the page's object name: "TabSheet1"
    QString name;             // Label12, Edit9, Image1, Bevel1: the kind is in the name
    QRect rect;               // left, top, width, height
    QString text = QString(); // a label's caption, a field's initial text
    int fontPx = 0;
    int look = Plain;
    int maxLength = 0; // fields: 0 for any length
};

// What a quiz's window must show and do, written out by each quiz's test independently of the
// content tables the window is built from.
struct WindowExpectations {
    QStringList pageNames; // object names of the pages, in tab order
    QStringList tabCaptions;
    QList<QStringList> tabOrders;    // per page, the fields in the order Tab visits them
    QList<DesignedControl> controls; // every control of every page
    QString timeCaption;
    QSize timeCaptionSize;
    int timeValueLeft = 0;
    QString initialTime;
    int ticksToTimeOut = 0; // the tick that locks every field
    int fieldCount = 0;
    QStringList gradesByCount;   // the grade shown after 0, 1, 2, ... items are right
    int labelWidthTolerance = 0; // px between a regular self-sizing label and its design width
    // Answers as students type them, right ones and near misses, item by item in check order.
    std::span<const corvane::testing::TypedAnswer> answers;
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
    void pagesHoldTheDesignedControlsOnly();
    void labelsTakeTheirDesignSize_data();
    void labelsTakeTheirDesignSize();
    void boldLabelsDrawHeavierStrokes_data();
    void boldLabelsDrawHeavierStrokes();
    void fieldsTakeTheirLengthOnly_data();
    void fieldsTakeTheirLengthOnly();
    void tabOrder_data();
    void tabOrder();
    void typedAnswers_data();
    void typedAnswers();
    void rightAnswersWalkTheGrade();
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
    std::vector<corvane::testing::TypedAnswer> m_right; // one right answer per item
    std::unique_ptr<TForm1> m_window;
};

// A text of the quiz's rules (engine types) as the window shows it, and a list of them.
QString QtText(TextView text);
QStringList QtTexts(std::span<const TextView> texts);

// A control's object name from its number: NameOf("Edit", 12) is "Edit12".
QString NameOf(const char *prefix, int number);

// The window's control of that object name, or null.
template <typename T = QWidget>
T *Child(const QObject &window, const QString &name)
{
    return window.findChild<T *>(name);
}

using tools::TypeOver;
using tools::TypeText;

// Types the row's texts into its fields key by key, replacing what each held, as a student does.
void TypeAnswer(TForm1 &window, const corvane::testing::TypedAnswer &row);

} // namespace corvane::ui::testing
