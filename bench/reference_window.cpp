// The yardstick for a quiz window: the same kind of content written plainly with Qt, built the
// obvious way, all of it before the window is shown. Four tab pages with 60 labels in the
// built-in Tahoma, 21 line edits, the 324 x 533 flowchart painted as vector drawing on every
// paint, a bottom bar and two timers; no window icon. The texts and places come from the
// quizzes' tables (corvane1's three pages, then labels of corvane2's pages on a fourth) so the
// reference measures and draws the same words. Linked with the first-frame probe.
#include "ui/fonts/built_in_fonts.h"
#include "variants/definition/definition_content.h"
#include "variants/flowchart/flowchart_content.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {

using corvane::ui::Control;
using corvane::ui::ControlKind;
using corvane::ui::Page;
using corvane::ui::PicturePainter;
using corvane::ui::Tint;

constexpr int WindowWidth = 894;
constexpr int WindowHeight = 676;
constexpr int BarHeight = 68;
constexpr int WindowFontPx = 11;
constexpr int BarFontPx = 19;
// A cap over all four tab pages together, not for each page.
constexpr int LabelCount = 60;
constexpr int CountdownIntervalMs = 1000;
constexpr int CheckIntervalMs = 500;

// Keeps only the painting function and runs it afresh on each paint, so no rendered image is kept
// between paints.
class Picture : public QWidget
{
public:
    Picture(PicturePainter painter, QWidget *parent)
        : QWidget(parent)
        , m_painter(painter)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter(painter);
    }

private:
    PicturePainter m_painter;
};

// Starts from the font the widget inherits, so the family comes from the window and a control
// changes only size, weight and underline. A fontPx of 0 keeps the inherited size: 11 pixels under
// this window.
QFont FontOf(const QWidget *widget, const Control &control)
{
    QFont font = widget->font();
    if (control.fontPx > 0) {
        font.setPixelSize(control.fontPx);
    }
    font.setBold(control.bold);
    font.setUnderline(control.underline);
    return font;
}

// The font is set before any measuring, because both adjustSize and heightForWidth use the label's
// current font.
void AddLabel(QWidget *page, const Control &control)
{
    auto *label = new QLabel(QString::fromUtf8(control.text), page);
    label->setFont(FontOf(label, control));
    // WindowText keeps the inherited palette; of the other tints, Green gets its own colour and
    // the rest share the dark blue.
    if (control.tint != Tint::WindowText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         control.tint == Tint::Green ? QColor(0, 128, 0) : QColor(0, 0, 128));
        label->setPalette(palette);
    }
    label->move(control.rect.left, control.rect.top);
    // A wrapped label takes its width from the table and its height from the text at that width;
    // the table's own height is not used. Wrapping is switched on first so that heightForWidth
    // measures wrapped lines.
    if (control.wordWrap) {
        label->setWordWrap(true);
        label->resize(control.rect.width, label->heightForWidth(control.rect.width));
    } else {
        label->adjustSize();
    }
    // Hidden explicitly, so showing the window later does not bring it up. It still counts towards
    // LabelCount.
    if (control.hidden) {
        label->hide();
    }
}

QRect RectOf(const Control &control)
{
    return QRect(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
}

// Adds the page's controls; labels only while fewer than LabelCount are placed.
void AddControls(QWidget *page, const Page &table, bool labelsOnly, int &labels)
{
    // The caller owns the running label total and passes it from page to page. Once it reaches 60,
    // further labels are skipped, while fields, pictures and frames are still added unless
    // labelsOnly is set.
    for (const Control &control : table.controls) {
        switch (control.kind) {
        case ControlKind::Label:
            if (labels < LabelCount) {
                AddLabel(page, control);
                ++labels;
            }
            break;
        case ControlKind::Field:
            if (!labelsOnly) {
                auto *edit = new QLineEdit(QString::fromUtf8(control.text), page);
                edit->setFont(FontOf(edit, control));
                edit->setGeometry(RectOf(control));
            }
            break;
        case ControlKind::Picture:
            if (!labelsOnly) {
                // The painter comes from the flowchart content whichever table is being read; the
                // only other table is added with labelsOnly, so it never gets here.
                auto *picture = new Picture(corvane::flowchart::Content.paintPicture, page);
                picture->setGeometry(RectOf(control));
            }
            break;
        case ControlKind::Frame:
            if (!labelsOnly) {
                auto *frame = new QFrame(page);
                frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
                frame->setGeometry(RectOf(control));
            }
            break;
        }
    }
}

// Places the text at a fixed height in the bar. The size is set before adjustSize, or the label
// would be measured in the window's 11 pixels and cut off the larger text.
QLabel *AddBarLabel(QWidget *bar, const char *text, int left)
{
    auto *label = new QLabel(QString::fromUtf8(text), bar);
    QFont font = label->font();
    font.setPixelSize(BarFontPx);
    label->setFont(font);
    label->move(left, 24);
    label->adjustSize();
    return label;
}

} // namespace

int main(int, char *argv[])
{
    // Qt is told of the program name only, so it does not interpret command-line arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Needs the application object, and comes before the first font that asks for the Tahoma
    // family.
    corvane::ui::LoadBuiltInFonts();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    QFont font(QString::fromLatin1(corvane::ui::TahomaFamily));
    font.setPixelSize(WindowFontPx);
    // Set before the children are made, since FontOf and AddBarLabel copy the inherited font while
    // building.
    window.setFont(font);
    window.setFixedSize(WindowWidth, WindowHeight);

    auto *bar = new QFrame(&window);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setGeometry(0, WindowHeight - BarHeight, WindowWidth, BarHeight);
    const corvane::ui::BarLayout &layout = corvane::flowchart::Content.bar;
    AddBarLabel(bar, layout.timeCaption, 16);
    // The one bar label kept in a variable, because the countdown rewrites it.
    QLabel *time = AddBarLabel(bar, "10:00", layout.timeValueLeft);
    AddBarLabel(bar, "Grade", 672);
    AddBarLabel(bar, "2", 808);

    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, WindowWidth, WindowHeight - BarHeight);
    int labels = 0;
    for (const Page &table : corvane::flowchart::Content.pages) {
        auto *page = new QWidget(tabs); // parented first: its labels measure in Tahoma
        AddControls(page, table, false, labels);
        tabs->addTab(page, QString::fromUtf8(table.caption));
    }
    auto *extra = new QWidget(tabs);
    // These tables share one page, each label at its own table's coordinates, so labels from
    // different tables can overlap. Only what the first three pages left of the 60 is added.
    for (const Page &table : corvane::definition::Content.pages) {
        AddControls(extra, table, true, labels);
    }
    tabs->addTab(extra, QString::fromUtf8(corvane::definition::Content.pages.back().caption));

    // Matches the "10:00" the label starts with. The first tick makes it 599, and 599 / 60 = 9
    // with remainder 59 gives "09:59"; the zero padding keeps two digits on both sides.
    int seconds = 600;
    QTimer countdown;
    countdown.setTimerType(Qt::PreciseTimer);
    // The lambda holds references to locals of main, which stay alive because exec returns before
    // they go out of scope.
    QObject::connect(&countdown, &QTimer::timeout, &window, [&] {
        --seconds;
        time->setText(QStringLiteral("%1:%2")
                          .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                          .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    });
    QTimer check;
    // The empty handler still makes the event loop wake twice a second, so an idle measurement
    // includes the cost of the timer itself.
    QObject::connect(&check, &QTimer::timeout, &window, [] {});
    countdown.start(CountdownIntervalMs);
    check.start(CheckIntervalMs);

    window.show();
    return app.exec();
}
