#pragma once

#include "ui/quiz_layout.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>

namespace corvane::ui {
class TForm1;
}

namespace corvane::ui::testing {

// What assistive technology and the keyboard must find in a quiz's window, written out by
// each quiz's test.
struct AccessExpectations {
    QList<QPair<QString, QString>> fieldNames; // every field with its accessible name
    QList<QStringList> tabOrders;              // per page, the fields in the order Tab visits them
    int ticksToTimeOut = 0;                    // the countdown tick that locks every field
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

    void fieldNames_data();
    void fieldNames();
    void everyFieldHasAName();
    void correctItemDescribesItsFields_data();
    void correctItemDescribesItsFields();
    void timeOutDescribesFieldsAsReadOnly();
    void barValuesNamedAndRead();
    void countdownAnnouncesNothing();
    void keyboardWalk_data();
    void keyboardWalk();
    void wholeQuizByKeyboard();

private:
    const QuizContent &m_content;
    AccessExpectations m_expected;
    std::unique_ptr<TForm1> m_window;
};

} // namespace corvane::ui::testing
