#include "ui/window/unit1.h"

#include "engine/check_pass.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/bar_value_label.h"
#include "ui/window/engine_text.h"
#include "ui/window/page_builder.h"
#include "ui/window/page_keys.h"
#include "ui/window/window_texts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace corvane::ui {
namespace {

constexpr int BarFontPx = 19;
constexpr int BarLabelTop = 24;
constexpr int GradeCaptionLeft = 672;
constexpr int GradeValueLeft = 808;
constexpr int TimeCaptionLeft = 16;

template <class Label>
Label *PlaceBarLabel(Label *label, const char *name, const QString &text, int left)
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

QTimer *NamedTimer(QObject *owner, const char *name, int intervalMs)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

TForm1::TForm1(const QuizContent &content, QWidget *parent)
    : WindowFrame(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_content(content)
    , m_clock(StartClock(content.quiz))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(texts::Caption));
    setAccessibleDescription(QString::fromUtf8(content.spokenIntro));
    // The window stands on the desktop's button face. A top-level widget that does not fill
    // its own background is cleared with the Window colour whatever its background role.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(WindowFont());
    setFixedSize(ClientWidth, ClientHeight);

    buildBar();
    buildPages();

    // The countdown must never run fast: a precise timer never fires early.
    Timer1 = NamedTimer(this, "Timer1", CountdownIntervalMs);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer2 = NamedTimer(this, "Timer2", CheckIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer1->start();
    Timer2->start();

    FormCreate();
}

void TForm1::buildBar()
{
    Panel1 = new BottomBar(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, ClientHeight - BarHeight, ClientWidth, BarHeight);

    PlaceBarLabel(new BarValueLabel(QString(), Panel1), "Label1",
                  QString::fromUtf8(m_content.bar.timeCaption), TimeCaptionLeft);
    auto *time = new BarValueLabel(QString::fromUtf8(texts::TimeValueName), Panel1);
    PlaceBarLabel(time, "Label2", QString::fromUtf8(texts::TimePlaceholder),
                  m_content.bar.timeValueLeft);
    QLabel *gradeCaption = PlaceBarLabel(new BarValueLabel(QString(), Panel1), "Label3",
                                         QString::fromUtf8(texts::GradeCaption), GradeCaptionLeft);
    auto *grade = new BarValueLabel(QString::fromUtf8(texts::GradeValueName), Panel1);
    PlaceBarLabel(grade, "Label4", QtView(m_content.quiz.scale.startText).toString(),
                  GradeValueLeft);
    m_board.setBar(time, gradeCaption, grade);
}

void TForm1::buildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight - BarHeight);
    m_pageBuilt.assign(m_content.pages.size(), false);
    for (std::size_t i = 0; i < m_content.pages.size(); ++i) {
        const Page &page = m_content.pages[i];
        // Parented before it is built, so its controls measure their text in the window's font.
        auto *sheet = new QuizPage(PageControl1);
        sheet->setObjectName(QString::fromLatin1(page.name));
        m_sheets.push_back(sheet);
        if (i == 0) {
            buildPage(0);
        }
        // Every page is watched as it comes into view; the first is built at once, the others
        // only before they are first shown.
        sheet->installEventFilter(this);
        PageControl1->addTab(sheet, QString::fromUtf8(page.caption));
    }
    PageControl1->setCurrentIndex(0);
    AddPageKeys(this, PageControl1);
    // Each item's fields, once it is right, are described by its confirmation.
    for (const AnswerItem &item : m_content.quiz.items) {
        m_board.addItem(item);
    }
}

void TForm1::buildPage(int index)
{
    QWidget *sheet = m_sheets[index];
    BuildPage(sheet, m_content.pages[index], m_content, m_board);
    m_pageBuilt[index] = true;
    emit m_news.pageBuilt(sheet);
}

void TForm1::finishBuilding()
{
    if (m_complete) {
        return;
    }
    for (std::size_t i = 0; i < m_pageBuilt.size(); ++i) {
        if (!m_pageBuilt[i]) {
            buildPage(static_cast<int>(i));
        }
    }
    m_complete = true;
}

bool TForm1::event(QEvent *event)
{
    if (m_framePending && event->type() == QEvent::Paint) {
        m_framePending = false;
        // Queued: it runs once the frame being painted has been flushed to the platform.
        QMetaObject::invokeMethod(this, &TForm1::afterFirstFrame, Qt::QueuedConnection);
    }
    return WindowFrame::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // A page not built yet, switched to before the first frame: its controls must be there
        // first. The first page, built at once, is shown with the window and must not pull the
        // others in ahead of the first frame.
        const auto sheet = std::find(m_sheets.begin(), m_sheets.end(), watched);
        if (sheet != m_sheets.end()
            && !m_pageBuilt[static_cast<std::size_t>(sheet - m_sheets.begin())]) {
            finishBuilding();
        }
        emit m_news.pageShown(static_cast<QWidget *>(watched));
    }
    return WindowFrame::eventFilter(watched, event);
}

void TForm1::afterFirstFrame()
{
    finishBuilding();
    emit firstFrameShown();
}

void TForm1::FormCreate()
{
    StartCountdown(m_content.quiz, m_board);
}

void TForm1::Timer1Timer()
{
    finishBuilding();
    Timer1->stop();
    if (Tick(m_content.quiz, m_clock, m_board) == TickResult::Rearm) {
        Timer1->start();
        return;
    }
    // Every field is locked and the grade is final: nothing is left to check, and the program
    // stops waking up.
    m_timeOver = true;
    Timer2->stop();
    emit m_news.timeUp(m_board.barLabel(BarLabel::GradeValue)->text());
}

void TForm1::Timer2Timer()
{
    finishBuilding();
    Timer2->stop();
    if (m_timeOver) {
        return;
    }
    CheckPass(m_content.quiz, m_board, CorrectCount);
    Timer2->start();
}

} // namespace corvane::ui
