#include "ui/tests/quiz_window_checks.h"
#include "ui/window/engine_text.h"

#include "ui/widgets/answer_field.h"
#include "ui/window/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

Q_DECLARE_METATYPE(const corvane::ui::Control *)

namespace corvane::ui::testing {
namespace {

constexpr int WindowFontPx = 11;

AnswerField *FieldOf(const TForm1 &window, FieldId id)
{
    return Child<AnswerField>(window, NameOf("Edit", id));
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

QString NameOf(const char *prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

// QTest::keyClicks takes Latin-1 only and would split a surrogate pair in two; answers hold
// Cyrillic and typographic signs, so each character is sent as the key event a keyboard layout
// would produce.
void TypeText(QWidget *field, const QString &text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&codePoint, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

void TypeAnswers(TForm1 &window, const AnswerItem &item)
{
    for (const Check &check : item.checks()) {
        AnswerField *field = FieldOf(window, check.field);
        field->clear();
        TypeText(field, corvane::ui::QtView(check.expected).toString());
    }
}

void TypeInto(TForm1 &window, const Typing &typing)
{
    for (const auto &[name, text] : typing) {
        auto *field = Child<AnswerField>(window, name);
        QVERIFY2(field != nullptr, qPrintable(name));
        field->clear();
        TypeText(field, text);
    }
}

QuizWindowChecks::QuizWindowChecks(const QuizContent &content, WindowExpectations expected)
    : m_content(content)
    , m_expected(std::move(expected))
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
    QTest::addColumn<const Control *>("control");
    QTest::addColumn<QString>("page");
    for (const Page &page : m_content.pages) {
        for (const Control &control : page.controls) {
            QTest::newRow(control.name) << &control << QString::fromLatin1(page.name);
        }
    }
}

void QuizWindowChecks::controls()
{
    QFETCH(const Control *, control);
    QFETCH(QString, page);
    const QWidget *widget = Child(*m_window, QString::fromLatin1(control->name));
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), page);
    QCOMPARE(widget->isHidden(), control->hidden);
    const QRect design(control->rect.left, control->rect.top, control->rect.width,
                       control->rect.height);

    switch (control->kind) {
    case ControlKind::Label: {
        const auto *label = qobject_cast<const QLabel *>(widget);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QString::fromUtf8(control->text));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->pos(), design.topLeft());
        QCOMPARE(label->wordWrap(), control->wordWrap);
        if (control->fixedSize) {
            QCOMPARE(label->size(), design.size());
        } else if (control->wordWrap) {
            QCOMPARE(label->width(), design.width());
            QVERIFY(label->height() >= label->heightForWidth(design.width()));
        } else {
            QCOMPARE(label->width(), label->sizeHint().width());
        }
        break;
    }
    case ControlKind::Field: {
        const auto *field = qobject_cast<const AnswerField *>(widget);
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(), QString::fromUtf8(control->text));
        QCOMPARE(field->maxLength(), control->maxLength > 0 ? control->maxLength : 32767);
        QVERIFY(!field->isReadOnly());
        QVERIFY(!field->hasFrame());
        if (control->coversLabel == nullptr) {
            QCOMPARE(field->geometry(), design);
        } else {
            QVERIFY(field->width() >= design.width());
            QVERIFY(field->height() >= design.height());
        }
        break;
    }
    case ControlKind::Picture:
        QCOMPARE(widget->geometry(), design);
        break;
    case ControlKind::Frame: {
        const auto *frame = qobject_cast<const QFrame *>(widget);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->geometry(), design);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
        break;
    }
    }

    if (control->kind == ControlKind::Label || control->kind == ControlKind::Field) {
        const QFont font = widget->font();
        QCOMPARE(font.pixelSize(), control->fontPx > 0 ? control->fontPx : WindowFontPx);
        QCOMPARE(font.bold(), control->bold);
        QCOMPARE(font.underline(), control->underline);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Corvane Tahoma"));
        // Colours are judged in the painted window (QuizPaintChecks).
    }
}

void QuizWindowChecks::labelsTakeTheirDesignSize_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<bool>("bold");
    for (const LabelSize &expected : m_expected.labelSizes) {
        QTest::newRow(qPrintable(expected.name))
            << expected.name << QSize(expected.width, expected.height) << expected.bold;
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
    for (const LabelSize &expected : m_expected.labelSizes) {
        if (expected.bold) {
            QTest::newRow(qPrintable(expected.name)) << expected.name;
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
    const auto inkOf = [](const QImage &image) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return ink;
    };
    const int boldInk = inkOf(bold->grab().toImage());
    const int regularInk = inkOf(regular.grab().toImage());
    QVERIFY2(regularInk > 0 && boldInk >= MinInkRatio * regularInk,
             qPrintable(QStringLiteral("ink %1 bold, %2 regular").arg(boldInk).arg(regularInk)));
}

void QuizWindowChecks::answerKeyAndLockOrderNameLayoutFields()
{
    QStringList layoutFields;
    for (const Page &page : m_content.pages) {
        for (const Control &control : page.controls) {
            if (control.kind == ControlKind::Field) {
                layoutFields << QString::fromLatin1(control.name);
            }
        }
    }
    QCOMPARE(layoutFields.size(), m_expected.fieldCount);
    QCOMPARE(m_window->findChildren<AnswerField *>().size(), m_expected.fieldCount);

    QStringList locked;
    for (const FieldId id : m_content.quiz.lockOrder) {
        locked << NameOf("Edit", id);
    }
    QCOMPARE(locked.size(), m_expected.fieldCount);
    QCOMPARE(QSet<QString>(locked.begin(), locked.end()),
             QSet<QString>(layoutFields.begin(), layoutFields.end()));

    QStringList keyed;
    for (const AnswerItem &item : m_content.quiz.items) {
        for (const Check &check : item.checks()) {
            keyed << NameOf("Edit", check.field);
        }
        const auto *label = Child<QLabel>(*m_window, NameOf("Label", item.confirmation));
        QVERIFY(label != nullptr);
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    }
    QCOMPARE(keyed.size(), m_expected.fieldCount);
    QCOMPARE(QSet<QString>(keyed.begin(), keyed.end()),
             QSet<QString>(layoutFields.begin(), layoutFields.end()));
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

void QuizWindowChecks::wholeKeyTypedWalksTheGrade()
{
    TForm1 &w = *m_window;
    const auto *grade = Child<QLabel>(w, QStringLiteral("Label4"));
    w.Timer2Timer();
    QCOMPARE(grade->text(), m_expected.gradesByCount.value(0));

    int count = 0;
    for (const AnswerItem &item : m_content.quiz.items) {
        TypeAnswers(w, item);
        w.Timer2Timer();
        ++count;
        QCOMPARE(w.correctCount(), count);
        QCOMPARE(grade->text(), m_expected.gradesByCount.value(count));
        QVERIFY(!Child(w, NameOf("Label", item.confirmation))->isHidden());
        for (const Check &check : item.checks()) {
            QVERIFY(FieldOf(w, check.field)->isReadOnly());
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
    const auto items = m_content.quiz.items;

    TypeAnswers(w, items[1]);
    w.Timer2Timer();
    QCOMPARE(w.correctCount(), 1);

    for (int tick = 1; tick < m_expected.ticksToTimeOut; ++tick) {
        w.Timer1Timer();
    }
    QCOMPARE(time->text(), QStringLiteral("00:00"));
    QVERIFY(!FieldOf(w, items[0].leadField())->isReadOnly());

    // Typed in the last second, judged only after the locking tick: never counted.
    TypeAnswers(w, items[0]);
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
    QVERIFY(Child(w, NameOf("Label", items[0].confirmation))->isHidden());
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
    const AnswerItem &item = m_content.quiz.items[0];
    TypeAnswers(w, item);
    w.Timer2Timer();
    AnswerField *field = FieldOf(w, item.leadField());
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
    for (const AnswerItem &item : m_content.quiz.items) {
        TypeAnswers(window, item);
    }
    window.Timer2Timer();
    QCOMPARE(window.correctCount(), int(m_content.quiz.items.size()));
    QCOMPARE(Child<QLabel>(window, QStringLiteral("Label4"))->text(),
             m_expected.gradesByCount.value(int(m_content.quiz.items.size())));
}

} // namespace corvane::ui::testing
