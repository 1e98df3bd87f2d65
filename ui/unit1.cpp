/*
 * Builds the quiz window and drives the quiz engine from two timers. The constructor fills the
 * bottom bar and the tabbed pages from the quiz content, handing the value labels, pages and
 * answer items to one board object. It then starts the timers and the countdown. From there each
 * timeout passes the quiz and that same board to the engine, one timer for the clock and the other
 * for checking answers, so the board has to be filled before the event loop runs.
 */
#include "ui/unit1.h"

#include "engine/check_pass.h"
#include "ui/answer_field.h"
#include "ui/bar_value_label.h"
#include "ui/engine_text.h"
#include "ui/page_builder.h"
#include "ui/page_keys.h"
#include "ui/quiz_application.h"
#include "ui/window_accessibility.h"
#include "ui/window_texts.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace corvane::ui {
namespace {

constexpr int BarFontPx = 19;
// Label positions count from the corner of Panel1, their parent, and not from that of the window.
constexpr int BarLabelTop = 24;
constexpr int GradeCaptionLeft = 672;
constexpr int GradeValueLeft = 808;
constexpr int TimeCaptionLeft = 16;
constexpr int WindowFontPx = 11;

// Fitting comes last because the size depends on both the text and the enlarged font. Plain text
// format keeps Qt from reading markup into a caption that contains angle brackets.
QLabel *PlaceBarLabel(QLabel *label, const char *name, const QString &text, int left)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(name));
    UseWindowText(label);
    QFont font = label->font();
    font.setPixelSize(BarFontPx);
    label->setFont(font);
    label->move(left, BarLabelTop);
    FitLabelToText(label);
    return label;
}

// Returns a repeating timer that is not yet running; the owner deletes it.
QTimer *NamedTimer(QObject *owner, const char *name, int intervalMs)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

TForm1::TForm1(const QuizContent &content, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_content(content)
    , m_clock(StartClock(content.quiz))
{
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(texts::Caption));
    // The window stands on the desktop's button face. A top-level widget that does not fill
    // its own background is cleared with the Window colour whatever its background role.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Set before the bar and pages are built, because child widgets inherit it: PlaceBarLabel
    // starts from the inherited font and changes only its pixel size.
    QFont font(QString::fromLatin1(TahomaFamily));
    font.setPixelSize(WindowFontPx);
    setFont(font);
    setFixedSize(ClientWidth, ClientHeight);

    buildBar();
    buildPages();

    // The countdown must never run fast: a precise timer never fires early.
    Timer1 = NamedTimer(this, "Timer1", CountdownIntervalMs);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // Keeps Qt's default coarse type, which may fire up to about 5% early or late, unlike the
    // precise countdown timer.
    Timer2 = NamedTimer(this, "Timer2", CheckIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer1->start();
    Timer2->start();

    // The timers are already running, but their timeouts arrive through the event loop, so neither
    // slot runs ahead of this call.
    FormCreate();
}

void TForm1::buildBar()
{
    Panel1 = new BottomBar(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, ClientHeight - BarHeight, ClientWidth, BarHeight);

    // This caption is not given to the board, unlike the three labels after it, so its text stays
    // as set here.
    PlaceBarLabel(new QLabel(Panel1), "Label1", QString::fromUtf8(m_content.bar.timeCaption),
                  TimeCaptionLeft);
    auto *time = new BarValueLabel(QString::fromUtf8(texts::TimeValueName), Panel1);
    m_board.setBarLabel(BarLabel::TimeValue,
                        PlaceBarLabel(time, "Label2", QString::fromUtf8(texts::TimePlaceholder),
                                      m_content.bar.timeValueLeft));
    m_board.setBarLabel(BarLabel::GradeCaption,
                        PlaceBarLabel(new QLabel(Panel1), "Label3",
                                      QString::fromUtf8(texts::GradeCaption), GradeCaptionLeft));
    auto *grade = new BarValueLabel(QString::fromUtf8(texts::GradeValueName), Panel1);
    m_board.setBarLabel(BarLabel::GradeValue,
                        PlaceBarLabel(grade, "Label4",
                                      QtView(m_content.quiz.scale.startText).toString(),
                                      GradeValueLeft));
}

void TForm1::buildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The pages take the height that the bar leaves free, so the two meet without overlapping.
    PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight - BarHeight);
    for (const Page &page : m_content.pages) {
        // Parented before it is built, so its controls measure their text in the window's font.
        auto *sheet = new QuizPage(PageControl1);
        BuildPage(sheet, page, m_content, m_board);
        PageControl1->addTab(sheet, QString::fromUtf8(page.caption));
    }
    PageControl1->setCurrentIndex(0);
    AddPageKeys(this, PageControl1);
    // Each item's fields, once it is right, are described by its confirmation.
    for (const AnswerItem &item : m_content.quiz.items) {
        m_board.addItem(item);
    }
}

void TForm1::FormCreate()
{
    StartCountdown(m_content.quiz, m_board);
}

void TForm1::Timer1Timer()
{
    // Stopped while the tick is handled and started again only on Rearm; any other result leaves
    // the countdown stopped for good. Restarting afterwards counts a full interval from the end of
    // the handling, so a slow tick delays the next one and is never followed by a hurried one.
    Timer1->stop();
    if (Tick(m_content.quiz, m_clock, m_board) == TickResult::Rearm) {
        Timer1->start();
    }
}

void TForm1::Timer2Timer()
{
    // Also paused during its own work, but restarted every time, so checking goes on after the
    // countdown has stopped.
    Timer2->stop();
    CheckPass(m_content.quiz, m_board, CorrectCount);
    Timer2->start();
}

} // namespace corvane::ui
