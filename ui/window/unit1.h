#pragma once

#include "engine/quiz_clock.h"
#include "ui/content/quiz_content.h"
#include "ui/widgets/frames.h"
#include "ui/window/quiz_news.h"
#include "ui/window/widget_board.h"

#include <vector>

class QFrame;
class QLabel;
class QTabWidget;
class QTimer;

namespace corvane::ui {

// The quiz window: bottom bar with time and grade, the question pages, and the two timers
// that drive the check pass and the countdown.
class TForm1 : public WindowFrame
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 676;
    static constexpr int BarHeight = 68;
    static constexpr int CountdownIntervalMs = 1000;
    static constexpr int CheckIntervalMs = 500;

    // Builds the bottom bar and the page shown first; the other pages follow the first frame
    // (finishBuilding).
    explicit TForm1(const QuizContent &content, QWidget *parent = nullptr);

    // Builds the pages not built yet, at once; nothing when every page is built. The window
    // does it itself as soon as its first frame is out, before any countdown tick or check
    // pass, and when a page not built yet is about to be shown, so no input, check or page
    // switch ever meets a missing field. Whatever reaches into a hidden page before the event
    // loop has run calls it.
    void finishBuilding();

    int correctCount() const { return CorrectCount; }
    // What happens in the window as it happens: pages built and shown, locks, grade, time-out.
    QuizNews &news() { return m_news; }

signals:
    // The window's first frame has been drawn and handed to the platform.
    void firstFrameShown();

public slots:
    void FormCreate();
    void Timer1Timer(); // countdown
    void Timer2Timer(); // check pass

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBar();
    void buildPages();
    void buildPage(int index);
    void afterFirstFrame();

    const QuizContent &m_content;
    QuizNews m_news;
    WidgetBoard m_board{m_news};
    int CorrectCount = 0;
    QuizClock m_clock;

    QFrame *Panel1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    std::vector<QWidget *> m_sheets; // by page index
    std::vector<bool> m_pageBuilt;
    bool m_complete = false;    // every page built
    bool m_framePending = true; // no frame drawn yet
    bool m_timeOver = false;
};

} // namespace corvane::ui
