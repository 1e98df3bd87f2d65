#pragma once

#include "engine/testing/typed_answers.h"
#include "testing/quiz_checks/page_pixels.h"
#include "testing/quiz_checks/quiz_window_checks.h"
#include "ui/content/quiz_content.h"

#include <QList>
#include <QObject>

#include <span>

namespace corvane::ui::testing {

// Where a quiz's coloured and plain texts stand, written out by each quiz's test from the
// quiz's description, independently of the content tables the window is built from.
struct PaintExpectations {
    QList<TextSpot> confirmations; // one per item, in check order
    QList<TextSpot> navy;          // navy labels
    QList<TextSpot> plain;         // question texts in the window-text colour
    QStringList navyFields;        // fields whose typed text is navy
    QList<TextSpot> bar;           // Label1 to Label4 of the bottom bar
    bool gradeTurnsRed = false;    // Label3 and Label4 at the time-out
    int ticksToTimeOut = 0;
    // Answers as students type them, right ones and near misses (the quiz's answer table).
    std::span<const corvane::testing::TypedAnswer> answers;
};

// The confirmation of each item, in check order, where the page tables put it: the items and
// their confirmations from the answer table, the places from the tables' rows.
QList<TextSpot> ConfirmationSpots(const WindowExpectations &window);

// Checks of the painted window: every text in its colour, at its place, as the student meets
// it at the start, after each right answer and after the time-out, under more than one style
// and desktop palette. Each quiz's window test runs them over its own expectations.
class QuizPaintChecks : public QObject
{
    Q_OBJECT

public:
    QuizPaintChecks(const QuizContent &content, PaintExpectations expected);

private slots:
    void cleanup();

    void confirmationsAppearAsItemsAreRight();
    void coloursUnderEveryLook_data();
    void coloursUnderEveryLook();

private:
    const QuizContent &m_content;
    PaintExpectations m_expected;
};

} // namespace corvane::ui::testing
