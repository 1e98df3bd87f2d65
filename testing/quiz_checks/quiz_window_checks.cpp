#include "testing/quiz_checks/quiz_window_checks.h"
#include "ui/window/engine_text.h"

#include "testing/pictures/pixels.h"
#include "ui/widgets/answer_field.h"
#include "ui/window/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace corvane::ui::testing {
namespace {

constexpr int WindowFontPx = 11;
constexpr int NoLimit = 32767; // what an edit box takes when nothing limits it

using corvane::testing::Typed;
using corvane::testing::TypedAnswer;

AnswerField *FieldOf(const TForm1 &window, FieldId id)
{
    return Child<AnswerField>(window, NameOf("Edit", id));
}

QString TextOf(const Typed &typed)
{
    return QtView(typed.text).toString();
}

bool IsA(const DesignedControl &control, const char *kind)
{
    return control.name.startsWith(QLatin1String(kind));
}

// How much of a window is built when it is shown.
enum class Shown {
    AsTheProgramShowsIt, // the pages not shown are built after the first frame
    Finished,            // every page built before it is shown
};

// A window shown, with the countdown held so that any two show the same time whenever grabbed.
std::unique_ptr<TForm1> ShownWindow(const QuizContent &content, Shown shown)
{
    auto window = std::make_unique<TForm1>(content);
    if (shown == Shown::Finished) {
        window->finishBuilding();
    }
    Child<QTimer>(*window, QStringLiteral("Timer1"))->stop();
    window->show();
    return window;
}

// How many answer fields a window holds when it paints for the first time.
class FieldsAtFirstPaint : public QObject
{
public:
    explicit FieldsAtFirstPaint(QWidget &window)
        : m_window(window)
    {
        window.installEventFilter(this);
    }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && m_count < 0) {
            m_count = static_cast<int>(m_window.findChildren<AnswerField *>().size());
        }
        return false;
    }

private:
    QWidget &m_window;
    int m_count = -1;
};

QImage PageImage(TForm1 &window, int page)
{
    Child<QTabWidget>(window, QStringLiteral("PageControl1"))->setCurrentIndex(page);
    return window.grab().toImage();
}

} // namespace

QString QtText(TextView text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QStringList QtTexts(std::span<const TextView> texts)
{
    QStringList list;
    for (const TextView text : texts) {
        list << QtText(text);
    }
    return list;
}

QString NameOf(const char *prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

void TypeAnswer(TForm1 &window, const TypedAnswer &row)
{
    for (const Typed &typed : row.typing()) {
        AnswerField *field = FieldOf(window, typed.field);
        QVERIFY2(field != nullptr, row.name);
        TypeOver(field, TextOf(typed));
    }
}

QuizWindowChecks::QuizWindowChecks(const QuizContent &content, WindowExpectations expected)
    : m_content(content)
    , m_expected(std::move(expected))
    , m_right(corvane::testing::RightAnswers(m_expected.answers))
{}

QuizWindowChecks::~QuizWindowChecks() = default;

void QuizWindowChecks::init()
{
    m_window = std::make_unique<TForm1>(m_content);
    m_window->finishBuilding();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void QuizWindowChecks::cleanup()
{
    m_window.reset();
}

void QuizWindowChecks::frame()
{
    const TForm1 &w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Алгоритм и инструкции"));
    QCOMPARE(w.size(), QSize(894, 676));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A tool window would lose its taskbar button on many desktops.
    QCOMPARE(w.windowType(), Qt::Window);
    QCOMPARE(QFontInfo(w.font()).family(), QStringLiteral("Corvane Tahoma"));
    QCOMPARE(w.font().pixelSize(), WindowFontPx);

    const auto *bar = Child<QFrame>(w, QStringLiteral("Panel1"));
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->geometry(), QRect(0, 608, 894, 68));
    QCOMPARE(bar->frameShape(), QFrame::Panel);
    QCOMPARE(bar->frameShadow(), QFrame::Raised);
    const struct {
        const char *name;
        QPoint position;
        QString text;
    } barLabels[] = {
        {"Label1", {16, 24}, m_expected.timeCaption},
        {"Label2", {m_expected.timeValueLeft, 24}, m_expected.initialTime},
        {"Label3", {672, 24}, QStringLiteral("Ваша оценка:")},
        {"Label4", {808, 24}, QStringLiteral("2")},
    };
    for (const auto &expected : barLabels) {
        const auto *label = Child<QLabel>(w, QString::fromLatin1(expected.name));
        QVERIFY2(label != nullptr, expected.name);
        QCOMPARE(label->parentWidget(), bar);
        QCOMPARE(label->pos(), expected.position);
        QCOMPARE(label->text(), expected.text);
        QCOMPARE(label->font().pixelSize(), 19);
    }

    const auto *pages = Child<QTabWidget>(w, QStringLiteral("PageControl1"));
    QVERIFY(pages != nullptr);
    QCOMPARE(pages->geometry(), QRect(0, 0, 894, 608));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->count(), m_expected.pageNames.size());
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->widget(i)->objectName(), m_expected.pageNames[i]);
        QCOMPARE(pages->tabText(i), m_expected.tabCaptions[i]);
    }

    const auto *countdown = Child<QTimer>(w, QStringLiteral("Timer1"));
    const auto *check = Child<QTimer>(w, QStringLiteral("Timer2"));
    QVERIFY(countdown != nullptr && check != nullptr);
    QCOMPARE(countdown->interval(), 1000);
    QCOMPARE(check->interval(), 500);
    QVERIFY(countdown->isActive());
    QVERIFY(check->isActive());
}

void QuizWindowChecks::controls_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(m_expected.controls.size()); ++row) {
        const DesignedControl &control = m_expected.controls[row];
        QTest::addRow("%s %s", qPrintable(control.page), qPrintable(control.name)) << row;
    }
}

void QuizWindowChecks::controls()
{
    QFETCH(int, row);
    const DesignedControl &design = m_expected.controls[row];
    const QWidget *widget = Child(*m_window, design.name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), design.page);
    QCOMPARE(widget->isHidden(), bool(design.look & Hidden));

    if (IsA(design, "Label")) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), design.text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->pos(), design.rect.topLeft());
        QCOMPARE(label->wordWrap(), bool(design.look & WordWrapped));
        if (design.look & FixedSize) {
            QCOMPARE(label->size(), design.rect.size());
        } else if (design.look & WordWrapped) {
            QCOMPARE(label->width(), design.rect.width());
            QVERIFY(label->height() >= label->heightForWidth(design.rect.width()));
        } else {
            // Self-sizing: as wide as its text (labelsTakeTheirDesignSize holds that to the
            // design width).
            QCOMPARE(label->width(), label->sizeHint().width());
        }
    } else if (IsA(design, "Edit")) {
        const auto *field = qobject_cast<const AnswerField *>(widget);
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(), design.text);
        QCOMPARE(field->maxLength(), design.maxLength > 0 ? design.maxLength : NoLimit);
        QVERIFY(!field->isReadOnly());
        QVERIFY(!field->hasFrame());
        if (design.look & OverItsWord) {
            // Placed on its word wherever the label's text layout puts it (the quiz's own
            // tests judge where), at least as large as designed.
            QVERIFY(field->width() >= design.rect.width());
            QVERIFY(field->height() >= design.rect.height());
        } else {
            QCOMPARE(field->geometry(), design.rect);
        }
    } else if (IsA(design, "Bevel")) {
        const auto *frame = qobject_cast<const QFrame *>(widget);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->geometry(), design.rect);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    } else {
        QVERIFY2(IsA(design, "Image"), qPrintable(design.name));
        QCOMPARE(widget->geometry(), design.rect);
    }

    if (IsA(design, "Label") || IsA(design, "Edit")) {
        const QFont font = widget->font();
        QCOMPARE(font.pixelSize(), design.fontPx > 0 ? design.fontPx : WindowFontPx);
        QCOMPARE(font.bold(), bool(design.look & Bold));
        QCOMPARE(font.underline(), bool(design.look & Underlined));
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Corvane Tahoma"));
        // Colours are judged in the painted window (QuizPaintChecks).
    }
}

// Nothing on a page that its table does not give: no control left over from an edit, none
// doubled.
void QuizWindowChecks::pagesHoldTheDesignedControlsOnly()
{
    const QRegularExpression designed(QStringLiteral("^(Label|Edit|Image|Bevel)[0-9]+$"));
    const auto *pages = Child<QTabWidget>(*m_window, QStringLiteral("PageControl1"));
    int fields = 0;
    for (int i = 0; i < pages->count(); ++i) {
        QStringList shown;
        for (const QWidget *child :
             pages->widget(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (designed.match(child->objectName()).hasMatch()) {
                shown << child->objectName();
            }
            fields += qobject_cast<const AnswerField *>(child) != nullptr ? 1 : 0;
        }
        QStringList listed;
        for (const DesignedControl &control : m_expected.controls) {
            if (control.page == pages->widget(i)->objectName()) {
                listed << control.name;
            }
        }
        shown.sort();
        listed.sort();
        QCOMPARE(shown, listed);
    }
    QCOMPARE(fields, m_expected.fieldCount);
    QCOMPARE(m_window->findChildren<AnswerField *>().size(), m_expected.fieldCount);
}

void QuizWindowChecks::labelsTakeTheirDesignSize_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1") << QStringLiteral("Label1") << m_expected.timeCaptionSize << false;
    for (const DesignedControl &control : m_expected.controls) {
        if (IsA(control, "Label") && (control.look & (FixedSize | WordWrapped)) == 0) {
            QTest::newRow(qPrintable(control.name))
                << control.name << control.rect.size() << bool(control.look & Bold);
        }
    }
}

void QuizWindowChecks::labelsTakeTheirDesignSize()
{
    // Sized by the built-in faces themselves: bold labels by the bold face, every label one
    // line of the designed height. Regular text may run a few pixels off in width over a long
    // line, bold text stays within two.
    constexpr int BoldWidthTolerancePx = 2;
    constexpr int HeightTolerancePx = 1;
    QFETCH(QString, label);
    QFETCH(QSize, design);
    QFETCH(bool, bold);
    const auto *widget = Child<QLabel>(*m_window, label);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->font().bold(), bold);
    const int widthTolerance = bold ? BoldWidthTolerancePx : m_expected.labelWidthTolerance;
    const QString size = QStringLiteral("%1 x %2").arg(widget->width()).arg(widget->height());
    QVERIFY2(std::abs(widget->width() - design.width()) <= widthTolerance, qPrintable(size));
    QVERIFY2(std::abs(widget->height() - design.height()) <= HeightTolerancePx, qPrintable(size));
}

void QuizWindowChecks::boldLabelsDrawHeavierStrokes_data()
{
    QTest::addColumn<QString>("label");
    for (const DesignedControl &control : m_expected.controls) {
        if (control.look & Bold) {
            QTest::newRow(qPrintable(control.name)) << control.name;
        }
    }
}

void QuizWindowChecks::boldLabelsDrawHeavierStrokes()
{
    // Bold text must look bold, not merely run wider: its dark pixels outnumber those of the
    // same text in the regular face by about half again, where regular strokes merely set
    // wider apart would come out even.
    constexpr qreal MinInkRatio = 1.3;
    QFETCH(QString, label);
    auto *bold = Child<QLabel>(*m_window, label);
    QVERIFY(bold != nullptr);
    QLabel regular(bold->text());
    QFont font = bold->font();
    font.setBold(false);
    regular.setFont(font);
    regular.adjustSize();
    const int boldInk = InkPixels(bold->grab().toImage());
    const int regularInk = InkPixels(regular.grab().toImage());
    QVERIFY2(regularInk > 0 && boldInk >= MinInkRatio * regularInk,
             qPrintable(QStringLiteral("ink %1 bold, %2 regular").arg(boldInk).arg(regularInk)));
}

void QuizWindowChecks::fieldsTakeTheirLengthOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length"); // 0: any length
    for (const DesignedControl &control : m_expected.controls) {
        if (IsA(control, "Edit")) {
            QTest::newRow(qPrintable(control.name)) << control.name << control.maxLength;
        }
    }
}

// Typed as a student types, key by key into the whole field: a limited field takes its
// length and refuses the next character; any other takes a line longer than any answer.
void QuizWindowChecks::fieldsTakeTheirLengthOnly()
{
    constexpr int LongLine = 60;
    QFETCH(QString, field);
    QFETCH(int, length);
    auto *box = Child<AnswerField>(*m_window, field);
    QVERIFY(box != nullptr);
    const QString full(length > 0 ? length : LongLine, QLatin1Char('7'));
    TypeOver(box, full);
    QCOMPARE(box->text(), full);
    TypeText(box, QStringLiteral("8"));
    QCOMPARE(box->text(), length > 0 ? full : full + QLatin1Char('8'));
}

void QuizWindowChecks::tabOrder_data()
{
    QTest::addColumn<QStringList>("order");
    for (int i = 0; i < m_expected.tabOrders.size(); ++i) {
        QTest::newRow(qPrintable(m_expected.pageNames[i])) << m_expected.tabOrders[i];
    }
}

void QuizWindowChecks::tabOrder()
{
    QFETCH(QStringList, order);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget *next = Child(*m_window, order[i - 1])->nextInFocusChain();
        while (qobject_cast<AnswerField *>(next) == nullptr) {
            next = next->nextInFocusChain();
        }
        QCOMPARE(next->objectName(), order[i]);
    }
}

void QuizWindowChecks::typedAnswers_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(m_expected.answers.size()); ++row) {
        QTest::newRow(m_expected.answers[std::size_t(row)].name) << row;
    }
}

// Each row of the quiz's answer table typed into a fresh window as a student types it: the
// right ones lock their fields, show their confirmation and count; a near miss leaves
// everything as it was.
void QuizWindowChecks::typedAnswers()
{
    QFETCH(int, row);
    const TypedAnswer &answer = m_expected.answers[std::size_t(row)];
    TForm1 &w = *m_window;
    TypeAnswer(w, answer);
    for (const Typed &typed : answer.typing()) {
        // Taken whole: the table's texts fit their fields.
        QCOMPARE(FieldOf(w, typed.field)->text(), TextOf(typed));
    }
    w.Timer2Timer();
    QCOMPARE(w.correctCount(), answer.right ? 1 : 0);
    const auto *confirmation = Child<QLabel>(w, NameOf("Label", answer.confirmation));
    QVERIFY(confirmation != nullptr);
    QCOMPARE(confirmation->isHidden(), !answer.right);
    for (const Typed &typed : answer.typing()) {
        QCOMPARE(FieldOf(w, typed.field)->isReadOnly(), answer.right);
    }
    QCOMPARE(Child<QLabel>(w, QStringLiteral("Label4"))->text(),
             m_expected.gradesByCount.value(answer.right ? 1 : 0));
}

void QuizWindowChecks::rightAnswersWalkTheGrade()
{
    TForm1 &w = *m_window;
    const auto *grade = Child<QLabel>(w, QStringLiteral("Label4"));
    QCOMPARE(qsizetype(m_right.size()), m_expected.gradesByCount.size() - 1);
    w.Timer2Timer();
    QCOMPARE(grade->text(), m_expected.gradesByCount.value(0));

    int count = 0;
    for (const TypedAnswer &answer : m_right) {
        TypeAnswer(w, answer);
        w.Timer2Timer();
        ++count;
        QCOMPARE(w.correctCount(), count);
        QCOMPARE(grade->text(), m_expected.gradesByCount.value(count));
        QVERIFY(!Child(w, NameOf("Label", answer.confirmation))->isHidden());
        for (const Typed &typed : answer.typing()) {
            QVERIFY(FieldOf(w, typed.field)->isReadOnly());
        }
    }
    w.Timer2Timer();
    QCOMPARE(w.correctCount(), count);
}

void QuizWindowChecks::timeOutLocksEverythingAndFreezesTheGrade()
{
    TForm1 &w = *m_window;
    const auto *time = Child<QLabel>(w, QStringLiteral("Label2"));
    const auto *grade = Child<QLabel>(w, QStringLiteral("Label4"));
    QVERIFY(m_right.size() >= 2);
    const TypedAnswer &early = m_right[1];
    const TypedAnswer &late = m_right[0];

    TypeAnswer(w, early);
    w.Timer2Timer();
    QCOMPARE(w.correctCount(), 1);

    for (int tick = 1; tick < m_expected.ticksToTimeOut; ++tick) {
        w.Timer1Timer();
    }
    QCOMPARE(time->text(), QStringLiteral("00:00"));
    QVERIFY(!FieldOf(w, late.typing()[0].field)->isReadOnly());

    // Typed in the last second, judged only after the locking tick: never counted.
    TypeAnswer(w, late);
    w.Timer1Timer();
    QCOMPARE(time->text(), QStringLiteral("00:00"));
    for (AnswerField *field : w.findChildren<AnswerField *>()) {
        QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
    }
    // Nothing is left to check: neither timer wakes the program again.
    QVERIFY(!Child<QTimer>(w, QStringLiteral("Timer1"))->isActive());
    QVERIFY(!Child<QTimer>(w, QStringLiteral("Timer2"))->isActive());
    // The grade's colour at the time-out is judged in the painted window (QuizPaintChecks).

    for (int pass = 0; pass < 3; ++pass) {
        w.Timer2Timer();
    }
    QVERIFY(!Child<QTimer>(w, QStringLiteral("Timer2"))->isActive());
    QCOMPARE(w.correctCount(), 1);
    QCOMPARE(grade->text(), m_expected.gradesByCount.value(1));
    QVERIFY(Child(w, NameOf("Label", late.confirmation))->isHidden());
}

void QuizWindowChecks::lockedFieldRefusesEditing_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("typed");
    QTest::newRow("typing") << QKeySequence() << QStringLiteral("x");
    QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace) << QString();
    QTest::newRow("delete") << QKeySequence(Qt::Key_Delete) << QString();
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste) << QString();
    QTest::newRow("cut") << QKeySequence(QKeySequence::Cut) << QString();
    QTest::newRow("undo") << QKeySequence(QKeySequence::Undo) << QString();
}

void QuizWindowChecks::lockedFieldRefusesEditing()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    TForm1 &w = *m_window;
    QVERIFY(!m_right.empty());
    const TypedAnswer &answer = m_right[0];
    TypeAnswer(w, answer);
    w.Timer2Timer();
    AnswerField *field = FieldOf(w, answer.typing()[0].field);
    QVERIFY(field->isReadOnly());
    const QString judged = field->text();
    QApplication::clipboard()->setText(QStringLiteral("9"));

    field->setFocus();
    field->selectAll();
    if (!keys.isEmpty()) {
        QTest::keySequence(field, keys);
    }
    field->setCursorPosition(1);
    if (!keys.isEmpty()) {
        QTest::keySequence(field, keys);
    }
    TypeText(field, typed);
    QCOMPARE(field->text(), judged);
}

void QuizWindowChecks::shippedBuildShowsTheSamePages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("afterFirstFrame");
    for (qsizetype page = 0; page < m_expected.pageNames.size(); ++page) {
        QTest::addRow("page %d, switched to at once", int(page + 1)) << int(page) << false;
        QTest::addRow("page %d, after the first frame", int(page + 1)) << int(page) << true;
    }
}

// The program builds the pages it does not show after its first frame, or at once when one is
// switched to before that; either way every page looks exactly as when all are built before
// the window is shown.
void QuizWindowChecks::shippedBuildShowsTheSamePages()
{
    QFETCH(int, page);
    QFETCH(bool, afterFirstFrame);
    m_window.reset();
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a steady cursor wherever a field has the focus
    const auto grabPage = [&](Shown shown) {
        const std::unique_ptr<TForm1> window = ShownWindow(m_content, shown);
        if (afterFirstFrame) {
            QSignalSpy shown(window.get(), &TForm1::firstFrameShown);
            if (!shown.wait()) {
                return QImage();
            }
        }
        return PageImage(*window, page);
    };
    const QImage whole = grabPage(Shown::Finished);
    const QImage shipped = grabPage(Shown::AsTheProgramShowsIt);
    QApplication::setCursorFlashTime(flashTime);
    QVERIFY(!whole.isNull());
    QCOMPARE(shipped.size(), whole.size());
    QVERIFY(shipped == whole);
}

// The first frame shows only the first page: the pages not shown wait until it is out, however
// the window is shown (a page coming into view is watched, the first one too).
void QuizWindowChecks::shippedBuildDrawsTheFirstFrameBeforeTheOtherPages()
{
    m_window.reset();
    TForm1 window(m_content);
    const FieldsAtFirstPaint fields(window);
    QSignalSpy shown(&window, &TForm1::firstFrameShown);
    window.show();
    QVERIFY(shown.wait());
    QCOMPARE(fields.count(), m_expected.tabOrders.first().size());
    QCOMPARE(window.findChildren<AnswerField *>().size(), m_expected.fieldCount);
}

// A tab click before the first frame shows a page not built yet: the focus must still move
// from the page left to the first field of the page shown, as Qt does between built pages.
void QuizWindowChecks::shippedBuildPageSwitchedToEarlyTakesTheFocus()
{
    m_window.reset();
    const std::unique_ptr<TForm1> window = ShownWindow(m_content, Shown::AsTheProgramShowsIt);
    auto *pages = Child<QTabWidget>(*window, QStringLiteral("PageControl1"));
    Child(*window, m_expected.tabOrders[0].first())->setFocus();
    for (qsizetype page = 1; page < m_expected.tabOrders.size(); ++page) {
        pages->setCurrentIndex(int(page));
        QVERIFY(window->focusWidget() != nullptr);
        QCOMPARE(window->focusWidget()->objectName(), m_expected.tabOrders[page].first());
    }
    QCOMPARE(window->findChildren<AnswerField *>().size(), m_expected.fieldCount);
}

// The order of a page's controls is the order they are drawn in (a confirmation over a frame)
// and the order a screen reader walks them: the controls built after the first frame must take
// the places they have when every page is built at once.
void QuizWindowChecks::shippedBuildStacksTheControlsInTheSameOrder()
{
    m_window.reset();
    const auto order = [](const TForm1 &window) {
        QList<QStringList> pages;
        const auto *tabs = Child<QTabWidget>(window, QStringLiteral("PageControl1"));
        for (int page = 0; page < tabs->count(); ++page) {
            QStringList names;
            for (const QWidget *child :
                 tabs->widget(page)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                names << QString::fromLatin1(child->metaObject()->className()) + u' '
                             + child->objectName();
            }
            pages << names;
        }
        return pages;
    };
    TForm1 whole(m_content);
    whole.finishBuilding();
    const std::unique_ptr<TForm1> shipped = ShownWindow(m_content, Shown::AsTheProgramShowsIt);
    QSignalSpy shown(shipped.get(), &TForm1::firstFrameShown);
    QVERIFY(shown.wait());
    QCOMPARE(order(*shipped), order(whole));
}

void QuizWindowChecks::shippedBuildHasEveryFieldForTheFirstTimer_data()
{
    QTest::addColumn<bool>("countdown");
    QTest::newRow("check pass") << false;
    QTest::newRow("countdown tick") << true;
}

// A window that never got to draw (minimised, covered) still meets its first check pass or
// countdown tick with every field there.
void QuizWindowChecks::shippedBuildHasEveryFieldForTheFirstTimer()
{
    QFETCH(bool, countdown);
    m_window.reset();
    TForm1 window(m_content);
    if (countdown) {
        window.Timer1Timer();
    } else {
        window.Timer2Timer();
    }
    QCOMPARE(window.findChildren<AnswerField *>().size(), m_expected.fieldCount);
    for (const TypedAnswer &answer : m_right) {
        TypeAnswer(window, answer);
    }
    window.Timer2Timer();
    QCOMPARE(window.correctCount(), int(m_right.size()));
    QCOMPARE(Child<QLabel>(window, QStringLiteral("Label4"))->text(),
             m_expected.gradesByCount.value(int(m_right.size())));
}

} // namespace corvane::ui::testing
