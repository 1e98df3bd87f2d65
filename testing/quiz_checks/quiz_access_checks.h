#pragma once

#include "engine/testing/typed_answers.h"
#include "ui/content/quiz_content.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

namespace corvane::ui {
class AnswerField;
class TForm1;
} // namespace corvane::ui

namespace corvane::ui::testing {

// What assistive technology and the keyboard must find in a quiz's window, written out by
// each quiz's test.
struct AccessExpectations {
    QList<QPair<QString, QString>> fieldNames; // every field with its accessible name
    QHash<QString, QString> fieldDescriptions; // the fields described while open, and how
    QList<QStringList> tabOrders;              // per page, the fields in the order Tab visits them
    QStringList pageCaptions;
    // Per page, its lines as a reader says them on the way in, after its caption and a full stop.
    QStringList pageLines;
    // The window as a reader names it: its caption, then which quiz, how many pages and minutes.
    QString windowName;
    QString pictureDescription; // the flowchart in words ("" for a quiz without a picture)
    int ticksToTimeOut = 0;     // the countdown tick that locks every field
    // The first count of right items that changes the grade shown at start, and that grade as
    // a screen reader says it.
    int countChangingTheGrade = 0;
    QString gradeSaidThen;
    // Answers as students type them, right ones and near misses (the quiz's answer table).
    std::span<const corvane::testing::TypedAnswer> answers;
};

// Screen reader and keyboard checks every quiz window must pass, through Qt's accessibility
// interfaces and key events as a student's screen reader and keyboard would use them.
class QuizAccessChecks : public QObject
{
    Q_OBJECT

public:
    QuizAccessChecks(const QuizContent &content, AccessExpectations expected);
    ~QuizAccessChecks() override;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesAreEnteredWithEveryLine_data();
    void pagesAreEnteredWithEveryLine();
    void fieldNames_data();
    void fieldNames();
    void everyFieldHasAName();
    void correctItemDescribesItsFields_data();
    void correctItemDescribesItsFields();
    void timeOutDescribesFieldsAsReadOnly();
    void lockUnderTheFocusIsSpokenAfresh();
    void keysDuringTheStepAsideReachTheField_data();
    void keysDuringTheStepAsideReachTheField();
    void lockElsewhereLeavesTheFocus();
    void focusNeverStaysOnTheStepAsideSpot_data();
    void focusNeverStaysOnTheStepAsideSpot();
    void pageKeysSelectTheFirstFieldsText_data();
    void pageKeysSelectTheFirstFieldsText();
    void windowPagesAndBarAsAReaderFindsThem();
    void barValuesNamedAndRead();
    void countdownOnlyRefreshesTheBar();
    void timeOutSaidOnceWhereverTheFocusIs_data();
    void timeOutSaidOnceWhereverTheFocusIs();
    void lockSaysTheGradeItChanged();
    void pageTabsCountOnlyThePages();
    void pageFirstShownComesAsNew();
    void pageSwitchesMakeNoNewObjects_data();
    void pageSwitchesMakeNoNewObjects();
    void readerFocusGoesOnlyToThePageShown();
    void cachingReaderHearsEveryLockOfAPage();
    void spokenTextsHaveNothingReadOut();
    void keyboardWalk_data();
    void keyboardWalk();
    void wholeQuizByKeyboard();

private:
    AnswerField *enter(const QString &name);
    // Shows a page by a mouse click on its tab, as a student does.
    void clickTab(int page);
    // A one-field item's right answer whose field has fields before and after it on its page,
    // that page, and the field's place in the page's tab order.
    const corvane::testing::TypedAnswer *itemInsideAPage(qsizetype &page, qsizetype &place) const;

    const QuizContent &m_content;
    AccessExpectations m_expected;
    std::vector<corvane::testing::TypedAnswer> m_right; // one right answer per item
    QHash<QString, QString> m_names;                    // fieldNames by field
    std::unique_ptr<TForm1> m_window;
};

} // namespace corvane::ui::testing
