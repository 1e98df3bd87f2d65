#pragma once

#include "engine/quiz_clock.h"
#include "ui/quiz_layout.h"
#include "ui/widget_board.h"

#include <QWidget>

class QFrame;
class QLabel;
class QTabWidget;
class QTimer;

namespace corvane::ui {

// The quiz window: bottom bar with time and grade, the question pages, and the two timers
// that drive the check pass and the countdown.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 676;
    static constexpr int BarHeight = 68;
    static constexpr int CountdownIntervalMs = 1000;
    static constexpr int CheckIntervalMs = 500;

    explicit TForm1(const QuizContent &content, QWidget *parent = nullptr);

    const WidgetBoard &board() const { return m_board; }
    int correctCount() const { return CorrectCount; }

public slots:
    void FormCreate();
    void Timer1Timer(); // countdown
    void Timer2Timer(); // check pass

private:
    void buildBar();
    void buildPages();

    const QuizContent &m_content;
    WidgetBoard m_board;
    int CorrectCount = 0;
    QuizClock m_clock;

    QFrame *Panel1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};

} // namespace corvane::ui
