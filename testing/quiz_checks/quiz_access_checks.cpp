#include "testing/quiz_checks/quiz_access_checks.h"
#include "ui/window/engine_text.h"

#include "testing/quiz_checks/accessibility_recorder.h"
#include "testing/quiz_checks/quiz_window_checks.h"
#include "ui/reader/lock_announcer.h"
#include "ui/reader/reader_support.h"
#include "ui/widgets/answer_field.h"
#include "ui/window/unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace corvane::ui::testing {
namespace {

const QString ReadOnlyAfterTimeOut = QStringLiteral("Время вышло, поле только для чтения");
constexpr int TicksPerMinute = 60;

using corvane::testing::Typed;
using corvane::testing::TypedAnswer;

QString LeadOf(const TypedAnswer &answer)
{
    return NameOf("Edit", answer.typing()[0].field);
}

QAccessibleInterface *Access(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

bool Related(QAccessibleInterface *from, QAccessible::Relation relation, QObject *to)
{
    const auto related = from->relations(relation);
    return std::any_of(related.begin(), related.end(),
                       [to](const auto &entry) { return entry.first->object() == to; });
}

QString Describe(const QList<RecordedEvent> &events)
{
    QStringList parts;
    for (const RecordedEvent &event : events) {
        const QString object = event.object ? event.object->objectName() : QStringLiteral("?");
        parts << QStringLiteral("%1:0x%2").arg(object).arg(int(event.type), 0, 16);
    }
    return parts.join(QStringLiteral(", "));
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(no focus)");
}

bool TabBarHasFocus()
{
    return qobject_cast<QTabBar *>(QApplication::focusWidget()) != nullptr;
}

// Every role in the accessible tree under the interface.
void CollectRoles(QAccessibleInterface *node, QList<QAccessible::Role> &roles)
{
    roles << node->role();
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i)) {
            CollectRoles(child, roles);
        }
    }
}

// How many accessible objects Qt has made for widgets: asked first, before every factory of
// the program's, as Qt makes one, and makes none itself.
int MadeObjects = 0;

QAccessibleInterface *CountMade(const QString &className, QObject *object)
{
    // Asked again for each base class until a factory answers.
    if (object != nullptr && object->isWidgetType()
        && className == QLatin1String(object->metaObject()->className())) {
        ++MadeObjects;
    }
    return nullptr;
}

// What a reader that caches the window asks of it after a change: everything in it, shown
// or not, as its review of the screen and its own cache do.
void AskAboutEverything(QAccessibleInterface *node)
{
    node->state();
    node->text(QAccessible::Name);
    node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i)) {
            AskAboutEverything(child);
        }
    }
}

} // namespace

QuizAccessChecks::QuizAccessChecks(const QuizContent &content, AccessExpectations expected)
    : m_content(content)
    , m_expected(std::move(expected))
    , m_right(corvane::testing::RightAnswers(m_expected.answers))
{
    for (const auto &[field, name] : m_expected.fieldNames) {
        m_names.insert(field, name);
    }
}

QuizAccessChecks::~QuizAccessChecks() = default;

void QuizAccessChecks::initTestCase()
{
    QAccessible::installFactory(CountMade);

    // The checks below count events; they mean something only if events are seen at all. A
    // label without an accessible name of its own reports every new text as a new name:
    // the one event a screen reader would announce for a countdown written into a label.
    QLabel probe;
    recorder::Clear();
    probe.setText(QStringLiteral("10:00"));
    QVERIFY2(recorder::Count(&probe, QAccessible::NameChanged) == 1,
             "accessibility events are not being recorded");
}

void QuizAccessChecks::init()
{
    m_window = std::make_unique<TForm1>(m_content);
    SupportReaders(*m_window);
    m_window->finishBuilding();
    // What a screen reader's bridge tells Qt once the reader runs: the window does some things
    // only for a reader that listens.
    QAccessible::setActive(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    recorder::Clear();
}

void QuizAccessChecks::cleanup()
{
    m_window.reset();
}

void QuizAccessChecks::pagesAreEnteredWithEveryLine_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(m_expected.pageLines.size()); ++i) {
        QTest::addRow("%s", qPrintable(m_expected.pageCaptions.value(i))) << i;
    }
}

void QuizAccessChecks::pagesAreEnteredWithEveryLine()
{
    QFETCH(int, index);
    auto *pages = Child<QTabWidget>(*m_window, QStringLiteral("PageControl1"));
    QCOMPARE(int(m_expected.pageLines.size()), pages->count());
    pages->setCurrentIndex(index);
    // What labels the page, which a reader says on the way in whatever its length.
    const auto labels = Access(pages->widget(index))->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name),
             m_expected.pageCaptions[index] + QStringLiteral(". ") + m_expected.pageLines[index]);
    // Its labels label it, so that a reader does not pick out the longer ones on top of that.
    for (QLabel *label : pages->widget(index)->findChildren<QLabel *>()) {
        QVERIFY2(!Access(label)->relations(QAccessible::Labelled).isEmpty(),
                 qPrintable(label->objectName()));
    }
}

void QuizAccessChecks::fieldNames_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    for (const auto &[field, name] : m_expected.fieldNames) {
        QTest::newRow(qPrintable(field))
            << field << name << m_expected.fieldDescriptions.value(field);
    }
}

void QuizAccessChecks::fieldNames()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto *widget = Child<AnswerField>(*m_window, field);
    QVERIFY(widget != nullptr);
    QAccessibleInterface *access = Access(widget);
    QVERIFY(access != nullptr);
    QCOMPARE(access->role(), QAccessible::EditableText);
    QCOMPARE(access->text(QAccessible::Name), name);
    QCOMPARE(access->text(QAccessible::Description), description);
    QVERIFY(access->state().editable);
    QVERIFY(!access->state().readOnly);
    // No hidden confirmation is offered as the field's label before its item is right.
    QVERIFY(access->relations(QAccessible::Label).isEmpty());
}

void QuizAccessChecks::everyFieldHasAName()
{
    QSet<QString> named;
    for (const auto &entry : m_expected.fieldNames) {
        named.insert(entry.first);
    }
    QSet<QString> fields;
    for (const AnswerField *field : m_window->findChildren<AnswerField *>()) {
        fields.insert(field->objectName());
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
    }
    QCOMPARE(fields, named);
}

void QuizAccessChecks::correctItemDescribesItsFields_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(m_right.size()); ++i) {
        QTest::addRow("item %d (%s)", i + 1, qPrintable(LeadOf(m_right[std::size_t(i)]))) << i;
    }
}

void QuizAccessChecks::correctItemDescribesItsFields()
{
    QFETCH(int, index);
    TForm1 &w = *m_window;
    const TypedAnswer &answer = m_right[std::size_t(index)];
    TypeAnswer(w, answer);
    recorder::Clear();
    w.Timer2Timer();

    auto *label = Child<QLabel>(w, NameOf("Label", answer.confirmation));
    QVERIFY(!label->isHidden());
    for (const Typed &typed : answer.typing()) {
        auto *field = Child<AnswerField>(w, NameOf("Edit", typed.field));
        QAccessibleInterface *access = Access(field);
        QCOMPARE(access->text(QAccessible::Description), label->text());
        QVERIFY(access->state().readOnly);
        // Announced once: no interim description before the confirmation.
        QCOMPARE(recorder::ReadOnlyChanges(field), 1);
        QCOMPARE(recorder::Count(field, QAccessible::DescriptionChanged), 0);
        // The field still says what it asks for: the confirmation is no label of it, which a
        // reader would speak in place of the question.
        QCOMPARE(access->text(QAccessible::Name), m_names.value(field->objectName()));
        QVERIFY(access->relations(QAccessible::Label).isEmpty());
        QVERIFY(!Related(Access(label), QAccessible::Labelled, field));
    }

    // Later passes find the item locked and tell nothing new.
    recorder::Clear();
    w.Timer2Timer();
    QVERIFY2(recorder::Events().isEmpty(), qPrintable(Describe(recorder::Events())));
}

void QuizAccessChecks::timeOutDescribesFieldsAsReadOnly()
{
    TForm1 &w = *m_window;
    const TypedAnswer &answered = m_right.at(0);
    TypeAnswer(w, answered);
    w.Timer2Timer();
    const QString confirmation = Child<QLabel>(w, NameOf("Label", answered.confirmation))->text();
    QSet<QString> answeredFields;
    for (const Typed &typed : answered.typing()) {
        answeredFields.insert(NameOf("Edit", typed.field));
    }

    for (int tick = 1; tick < m_expected.ticksToTimeOut; ++tick) {
        w.Timer1Timer();
    }
    recorder::Clear();
    w.Timer1Timer();

    for (AnswerField *field : w.findChildren<AnswerField *>()) {
        const QString name = field->objectName();
        QAccessibleInterface *access = Access(field);
        QVERIFY2(access->state().readOnly, qPrintable(name));
        if (answeredFields.contains(name)) {
            // Locked as right before: it keeps saying so, and nothing is sent again.
            QCOMPARE(access->text(QAccessible::Description), confirmation);
            QVERIFY2(recorder::EventsFor(field).isEmpty(), qPrintable(name));
        } else {
            QCOMPARE(access->text(QAccessible::Description), ReadOnlyAfterTimeOut);
            QCOMPARE(recorder::ReadOnlyChanges(field), 1);
            QCOMPARE(recorder::Count(field, QAccessible::DescriptionChanged), 0);
            QVERIFY2(access->relations(QAccessible::Label).isEmpty(), qPrintable(name));
        }
    }
}

void QuizAccessChecks::barValuesNamedAndRead()
{
    TForm1 &w = *m_window;
    const struct {
        const char *label;
        QString name;
    } values[] = {
        {"Label2", QStringLiteral("Осталось времени")},
        {"Label4", QStringLiteral("Ваша оценка")},
    };
    w.Timer1Timer(); // the value read must be the one shown now, not the one at start
    for (const auto &value : values) {
        auto *label = Child<QLabel>(w, QString::fromLatin1(value.label));
        QAccessibleInterface *access = Access(label);
        QVERIFY(access != nullptr);
        QCOMPARE(access->role(), QAccessible::StaticText);
        // No name for a reader to take once and keep: it reads the text each time.
        QCOMPARE(access->text(QAccessible::Name), QString());
        QCOMPARE(access->text(QAccessible::Description), value.name);
        QCOMPARE(access->text(QAccessible::Value), label->text());
        QAccessibleTextInterface *text = access->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), int(label->text().size()));
        QCOMPARE(text->text(0, text->characterCount()), label->text());
    }
    QVERIFY(Child<QLabel>(w, QStringLiteral("Label2"))->text() != QStringLiteral("00:00"));
}

void QuizAccessChecks::countdownOnlyRefreshesTheBar()
{
    TForm1 &w = *m_window;
    auto *time = Child<QLabel>(w, QStringLiteral("Label2"));
    const QString before = time->text();
    // Past a minute boundary, with the check passes in between, as the timers run them.
    const int ticks = std::min(m_expected.ticksToTimeOut - 1, TicksPerMinute + 2);
    QStringList shown;
    for (int tick = 0; tick < ticks; ++tick) {
        w.Timer1Timer();
        shown << time->text();
        w.Timer2Timer();
        w.Timer2Timer();
    }
    QVERIFY(time->text() != before);
    // Nothing a reader announces: only the time label's text changes, one change a tick with
    // the time as shown, so that a reader's copy of the bar is never stale. A name, value or
    // description change, or an alert, would be spoken.
    QStringList refreshed;
    for (const RecordedEvent &event : recorder::Events()) {
        QVERIFY2(event.type == QAccessible::TextUpdated && event.object == time,
                 qPrintable(Describe(recorder::Events())));
        refreshed << event.text;
    }
    QCOMPARE(refreshed, shown);
}

void QuizAccessChecks::keyboardWalk_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Tab) << ctrlShift << -1;
    // What X11 keyboards send for Shift+Tab.
    QTest::newRow("Ctrl+Shift+Backtab") << int(Qt::Key_Backtab) << ctrlShift << -1;
    QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << ctrl << -1;
}

void QuizAccessChecks::keyboardWalk()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    const auto press = [this](int k, int mods = Qt::NoModifier) {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : m_window.get(), Qt::Key(k),
                        Qt::KeyboardModifiers(mods));
    };
    const auto *pages = Child<QTabWidget>(*m_window, QStringLiteral("PageControl1"));
    const int count = pages->count();
    QCOMPARE(count, int(m_expected.tabOrders.size()));

    // The window opens with the focus on the tabs; Tab enters the first page.
    QVERIFY2(TabBarHasFocus(), qPrintable(FocusName()));
    press(Qt::Key_Tab);
    QCOMPARE(FocusName(), m_expected.tabOrders[0].first());

    // Round all pages: the page shown gives its first field the focus, whether the keys come
    // from a field or from the tabs, and whichever field of the page had it last time.
    int page = 0;
    for (int switches = 1; switches <= count; ++switches) {
        press(key, modifiers);
        page = (page + step + count) % count;
        QCOMPARE(pages->currentIndex(), page);
        const QStringList &order = m_expected.tabOrders[page];
        QCOMPARE(FocusName(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            press(Qt::Key_Tab);
            QCOMPARE(FocusName(), order[i]);
        }
        // Past the last field Tab goes to the tabs and on to the first field again.
        press(Qt::Key_Tab);
        QVERIFY2(TabBarHasFocus(), qPrintable(FocusName()));
        QCOMPARE(pages->currentIndex(), page);
        if (switches % 2 == 0) {
            press(Qt::Key_Tab);
            QCOMPARE(FocusName(), order.first());
        }
    }
    QCOMPARE(page, 0);
}

void QuizAccessChecks::wholeQuizByKeyboard()
{
    TForm1 &w = *m_window;
    QHash<QString, QString> answers;
    for (const TypedAnswer &answer : m_right) {
        for (const Typed &typed : answer.typing()) {
            answers.insert(NameOf("Edit", typed.field), QtView(typed.text).toString());
        }
    }
    const auto press = [](int k, int mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), Qt::KeyboardModifiers(mods));
    };

    press(Qt::Key_Tab);
    for (qsizetype page = 0; page < m_expected.tabOrders.size(); ++page) {
        if (page > 0) {
            press(Qt::Key_PageDown, Qt::ControlModifier);
        }
        for (const QString &field : m_expected.tabOrders[page]) {
            QCOMPARE(FocusName(), field);
            // A field that starts with a wrong text has it selected on entry: typing replaces it.
            TypeText(QApplication::focusWidget(), answers.value(field));
            press(Qt::Key_Tab);
        }
    }
    w.Timer2Timer();
    QCOMPARE(w.correctCount(), int(m_right.size()));
}

// Shows the field's page and puts the cursor in the field, as a student who went there.
AnswerField *QuizAccessChecks::enter(const QString &name)
{
    auto *pages = Child<QTabWidget>(*m_window, QStringLiteral("PageControl1"));
    for (qsizetype page = 0; page < m_expected.tabOrders.size(); ++page) {
        if (m_expected.tabOrders[page].contains(name)) {
            pages->setCurrentIndex(int(page));
        }
    }
    auto *field = Child<AnswerField>(*m_window, name);
    field->setFocus(Qt::OtherFocusReason);
    return field;
}

void QuizAccessChecks::pageFirstShownComesAsNew()
{
    TForm1 &w = *m_window;
    auto *pages = Child<QTabWidget>(w, QStringLiteral("PageControl1"));
    QWidget *page = pages->widget(1);
    // Built while hidden, and asked about then, as Qt itself does as it fills the page: a
    // reader takes what it found then for invisible until it finds new objects there.
    AskAboutEverything(Access(&w));
    recorder::Clear();
    clickTab(1);
    QCOMPARE(recorder::Count(page, QAccessible::ObjectCreated), 1);
    // Found shown, it is not made new again when it comes back.
    AskAboutEverything(Access(&w));
    clickTab(0);
    AskAboutEverything(Access(&w));
    recorder::Clear();
    clickTab(1);
    QCOMPARE(recorder::Count(page, QAccessible::ObjectCreated), 0);
}

void QuizAccessChecks::pageSwitchesMakeNoNewObjects_data()
{
    QTest::addColumn<bool>("reviewsEverything");
    QTest::newRow("a reader that follows the focus") << false;
    QTest::newRow("a reader that reviews the whole window") << true;
}

void QuizAccessChecks::pageSwitchesMakeNoNewObjects()
{
    QFETCH(bool, reviewsEverything);
    TForm1 &w = *m_window;
    const auto switchPage = [&w, reviewsEverything] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        if (reviewsEverything) {
            AskAboutEverything(Access(&w));
        } else {
            Access(QApplication::focusWidget())->text(QAccessible::Description);
        }
    };
    // Every page shown, and left, twice: anything made new is made by now.
    for (qsizetype i = 0; i < 2 * m_expected.pageCaptions.size(); ++i) {
        switchPage();
    }
    // A student holding Ctrl+Tab: every object made costs memory for good (Qt 6.4 keeps a
    // connection for each one its accessible cache ever held), 2 KB a switch at 20 objects.
    const int before = MadeObjects;
    for (int i = 0; i < 2000; ++i) {
        switchPage();
    }
    QCOMPARE(MadeObjects - before, 0);
}

void QuizAccessChecks::cachingReaderHearsEveryLockOfAPage()
{
    TForm1 &w = *m_window;
    // Two items of one page, each answered from inside its lead field.
    QList<const TypedAnswer *> items;
    for (const QStringList &order : m_expected.tabOrders) {
        items.clear();
        for (const TypedAnswer &item : m_right) {
            if (order.contains(LeadOf(item))) {
                items << &item;
            }
        }
        if (items.size() >= 2) {
            break;
        }
    }
    QVERIFY(items.size() >= 2);

    // A reader that caches what it asked, by object, as libatspi does for a reader in its
    // event loop: it asks about an object it meets for the first time, and never again.
    QHash<QAccessible::Id, QString> known;
    const auto meet = [&known](QWidget *widget) {
        QAccessibleInterface *access = Access(widget);
        const QAccessible::Id id = QAccessible::uniqueId(access);
        if (!known.contains(id)) {
            known.insert(id, access->text(QAccessible::Description));
        }
        return known.value(id);
    };
    for (const TypedAnswer *item : items.mid(0, 2)) {
        AnswerField *field = enter(LeadOf(*item));
        meet(field);
        TypeAnswer(w, *item);
        w.Timer2Timer();
        auto *hop = qobject_cast<FocusHop *>(QApplication::focusWidget());
        QVERIFY(hop != nullptr);
        // Every step aside is one the reader takes, so the focus never waits the longest.
        meet(hop);
        QVERIFY2(hop->readerHasLooked(), qPrintable(LeadOf(*item)));
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Back in the field, the reader finds why it is locked, not what it knew before.
        QCOMPARE(meet(field), Child<QLabel>(w, NameOf("Label", item->confirmation))->text());
    }
}

void QuizAccessChecks::readerFocusGoesOnlyToThePageShown()
{
    TForm1 &w = *m_window;
    auto *pages = Child<QTabWidget>(w, QStringLiteral("PageControl1"));
    const QString here = m_expected.tabOrders.first().first();
    enter(here);
    const auto grabFocus = [](QObject *object) {
        QAccessibleActionInterface *actions = Access(object)->actionInterface();
        if (actions != nullptr
            && actions->actionNames().contains(QAccessibleActionInterface::setFocusAction())) {
            actions->doAction(QAccessibleActionInterface::setFocusAction());
        }
        QCoreApplication::processEvents();
    };
    // A reader that keeps every page in its cache may send the focus to a page's step-aside
    // spot while the page is not shown: the student's keys must not land there unseen.
    for (int page = 1; page < pages->count(); ++page) {
        for (FocusHop *hop : pages->widget(page)->findChildren<FocusHop *>()) {
            grabFocus(hop);
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(FocusName(), here);
        }
    }
    // Sent to a field of a page not shown, the focus brings its page into view.
    const QString far = m_expected.tabOrders.last().first();
    grabFocus(Child<AnswerField>(w, far));
    QCOMPARE(pages->currentIndex(), pages->count() - 1);
    QCOMPARE(FocusName(), far);
    QVERIFY(QApplication::focusWidget()->isVisible());
}

void QuizAccessChecks::clickTab(int page)
{
    auto *bar = Child<QTabWidget>(*m_window, QStringLiteral("PageControl1"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
}

const TypedAnswer *QuizAccessChecks::itemInsideAPage(qsizetype &page, qsizetype &place) const
{
    for (const TypedAnswer &candidate : m_right) {
        const QString name = LeadOf(candidate);
        for (qsizetype p = 0; p < m_expected.tabOrders.size(); ++p) {
            const qsizetype at = m_expected.tabOrders[p].indexOf(name);
            if (candidate.typing().size() == 1 && at > 0
                && at + 1 < m_expected.tabOrders[p].size()) {
                page = p;
                place = at;
                return &candidate;
            }
        }
    }
    return nullptr;
}

void QuizAccessChecks::lockUnderTheFocusIsSpokenAfresh()
{
    TForm1 &w = *m_window;
    const TypedAnswer &item = m_right.at(0);
    AnswerField *field = enter(LeadOf(item));
    QCOMPARE(QApplication::focusWidget(), field);
    TypeAnswer(w, item);
    recorder::Clear();
    w.Timer2Timer();

    // The focus has stepped aside to a spot on the same page that no reader names and Tab
    // never visits, so that the reader takes the field's coming back for a new arrival.
    QWidget *away = QApplication::focusWidget();
    QVERIFY(away != nullptr && away != field);
    QCOMPARE(away->parentWidget(), field->parentWidget());
    QCOMPARE(away->size(), QSize(1, 1));
    QVERIFY(Access(away)->text(QAccessible::Name).isEmpty());
    QCOMPARE(away->focusPolicy() & Qt::TabFocus, 0);
    QWidget *page = field->parentWidget();
    const QImage during = page->grab().toImage();
    // The release of the answer's last key, which often comes after the lock, is no new key:
    // the step goes on, or the reader would never take it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="));
    QApplication::sendEvent(away, &release);
    QCOMPARE(QApplication::focusWidget(), away);

    // The reader presents the spot (it asks for its description), and the focus comes back.
    QCOMPARE(Access(away)->text(QAccessible::Description), QString());
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // Nothing of the step shows on the screen.
    QCOMPARE(page->grab().toImage(), during);
    QList<QObject *> focused;
    for (const RecordedEvent &event : recorder::Events()) {
        if (event.type == QAccessible::Focus) {
            focused << event.object.data();
        }
    }
    QCOMPARE(focused, (QList<QObject *>{away, field}));
    QCOMPARE(Access(field)->text(QAccessible::Description),
             Child<QLabel>(w, NameOf("Label", item.confirmation))->text());
    QVERIFY(Access(field)->state().focused);
}

void QuizAccessChecks::keysDuringTheStepAsideReachTheField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("goesTo"); // "field", "next", "previous" or "next page"
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "next";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "previous";
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << "field";
    QTest::newRow("letter") << int(Qt::Key_X) << int(Qt::NoModifier) << "field";
    QTest::newRow("Ctrl+PageDown")
        << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "next page";
}

void QuizAccessChecks::keysDuringTheStepAsideReachTheField()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, goesTo);
    TForm1 &w = *m_window;

    qsizetype page = -1;
    qsizetype place = -1;
    const TypedAnswer *item = itemInsideAPage(page, place);
    QVERIFY(item != nullptr);
    const QStringList &order = m_expected.tabOrders[page];
    AnswerField *field = enter(order[place]);
    TypeAnswer(w, *item);
    field->setCursorPosition(1);
    w.Timer2Timer();
    auto *hop = qobject_cast<FocusHop *>(QApplication::focusWidget());
    QVERIFY(hop != nullptr && hop->isAway());

    // Pressed where the focus is, as a keyboard does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The step's own way back, due later, must not take the focus from where the key sent it.
    QTRY_VERIFY(!hop->isAway());

    QString expected = order[place];
    if (goesTo == QLatin1String("next")) {
        expected = order[place + 1];
    } else if (goesTo == QLatin1String("previous")) {
        expected = order[place - 1];
    } else if (goesTo == QLatin1String("next page")) {
        expected = m_expected.tabOrders[(page + 1) % m_expected.tabOrders.size()].first();
    }
    QCOMPARE(FocusName(), expected);
    const QString answer = QtView(item->typing()[0].text).toString();
    QCOMPARE(field->text(), answer);
    if (key == Qt::Key_Home) {
        QCOMPARE(field->cursorPosition(), 0);
    }
}

void QuizAccessChecks::lockElsewhereLeavesTheFocus()
{
    TForm1 &w = *m_window;
    const TypedAnswer &item = m_right.at(0);
    const QString lead = LeadOf(item);
    QString other;
    for (const QStringList &order : m_expected.tabOrders) {
        if (order.contains(lead)) {
            other = order[order.indexOf(lead) == 0 ? 1 : 0];
        }
    }
    AnswerField *there = enter(other);
    TypeAnswer(w, item);
    recorder::Clear();
    w.Timer2Timer();
    QCOMPARE(QApplication::focusWidget(), there);
    for (const FocusHop *hop : w.findChildren<FocusHop *>()) {
        QVERIFY(!hop->isAway());
    }
    QCOMPARE(recorder::Count(there, QAccessible::Focus), 0);
    auto *locked = Child<AnswerField>(w, lead);
    QCOMPARE(Access(locked)->text(QAccessible::Description),
             Child<QLabel>(w, NameOf("Label", item.confirmation))->text());
}

void QuizAccessChecks::windowPagesAndBarAsAReaderFindsThem()
{
    TForm1 &w = *m_window;
    QAccessibleInterface *window = Access(&w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), m_expected.windowName);
    QCOMPARE(w.windowTitle(), QStringLiteral("Алгоритм и инструкции"));

    QAccessibleInterface *bar = Access(Child(w, QStringLiteral("Panel1")));
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    // Read as the bar looks, caption by value: a reader reads a status bar's texts (Orca 48
    // reads nothing else of it).
    QStringList barTexts;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleTextInterface *text = bar->child(i)->textInterface();
        QVERIFY2(text != nullptr, qPrintable(bar->child(i)->object()->objectName()));
        barTexts << text->text(0, text->characterCount());
    }
    const QString grade = Child<QLabel>(w, QStringLiteral("Label4"))->text();
    // The captions are said without the colons that end them on the screen.
    QVERIFY2(barTexts.join(' ').endsWith(QStringLiteral("Ваша оценка ") + grade),
             qPrintable(barTexts.join('|')));
    QVERIFY2(!barTexts.join(' ').contains(QStringLiteral(": ")), qPrintable(barTexts.join('|')));

    const auto *pages = Child<QTabWidget>(w, QStringLiteral("PageControl1"));
    QCOMPARE(pages->count(), int(m_expected.pageCaptions.size()));
    for (int i = 0; i < pages->count(); ++i) {
        QAccessibleInterface *page = Access(pages->widget(i));
        QCOMPARE(page->role(), QAccessible::Grouping);
        // Named by what labels it, its caption first and then its lines, as a reader says it on
        // the way in; a name of its own would be said beside them.
        QCOMPARE(page->text(QAccessible::Name), QString());
        const auto labels = page->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QVERIFY2(labels.front()
                     .first->text(QAccessible::Name)
                     .startsWith(m_expected.pageCaptions[i] + QStringLiteral(". ")),
                 qPrintable(labels.front().first->text(QAccessible::Name)));
        // A page is entered with its lines: a description of its own would be said in their
        // place (Orca 48 does so).
        QCOMPARE(page->text(QAccessible::Description), QString());
    }

    // No container that a reader would name on the way to a field: the stack of pages is no
    // layered pane, and no frame but the window's own.
    QList<QAccessible::Role> roles;
    CollectRoles(window, roles);
    QVERIFY(!roles.contains(QAccessible::LayeredPane));
    QVERIFY(!roles.contains(QAccessible::Border));
    QCOMPARE(roles.count(QAccessible::Window), 1);

    auto *picture = Child(w, QStringLiteral("Image1"));
    QCOMPARE(picture != nullptr, !m_expected.pictureDescription.isEmpty());
    if (picture != nullptr) {
        QCOMPARE(Access(picture)->role(), QAccessible::Graphic);
        QCOMPARE(Access(picture)->text(QAccessible::Description), m_expected.pictureDescription);
    }
}

void QuizAccessChecks::focusNeverStaysOnTheStepAsideSpot_data()
{
    QTest::addColumn<QString>("leaveBy"); // how the student leaves the page during the step
    QTest::addColumn<QString>("backBy");  // how the focus comes back to the page or the spot
    QTest::addColumn<bool>("keyAtOnce");  // the next key before any other event is handled
    const struct {
        const char *row;
        const char *leaveBy;
        const char *backBy;
    } ways[] = {
        {"click away, click back", "click", "click"},
        {"Ctrl+Tab away, click back", "Ctrl+Tab", "click"},
        {"click away, Ctrl+Shift+Tab back", "click", "Ctrl+Shift+Tab"},
        // A reader that moves the focus onto the spot itself, once the step is over.
        {"reader grabs the spot", "none", "reader"},
    };
    for (const bool atOnce : {false, true}) {
        for (const auto &way : ways) {
            QTest::newRow(QByteArray(way.row) + (atOnce ? ", key at once" : ""))
                << way.leaveBy << way.backBy << atOnce;
        }
    }
}

void QuizAccessChecks::focusNeverStaysOnTheStepAsideSpot()
{
    QFETCH(QString, leaveBy);
    QFETCH(QString, backBy);
    QFETCH(bool, keyAtOnce);
    TForm1 &w = *m_window;
    qsizetype page = -1;
    qsizetype place = -1;
    const TypedAnswer *item = itemInsideAPage(page, place);
    QVERIFY(item != nullptr);
    const QStringList &order = m_expected.tabOrders[page];
    const int pageCount = int(m_expected.tabOrders.size());
    const int other = int((page + 1) % pageCount);

    // To the field by mouse, as a student does: its tab, then the field itself.
    clickTab(int(page));
    auto *field = Child<AnswerField>(w, order[place]);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QCOMPARE(FocusName(), order[place]);
    TypeAnswer(w, *item);
    w.Timer2Timer();
    auto *hop = qobject_cast<FocusHop *>(QApplication::focusWidget());
    QVERIFY(hop != nullptr && hop->isAway());

    if (leaveBy == QLatin1String("click")) {
        clickTab(other);
    } else if (leaveBy == QLatin1String("Ctrl+Tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    } else {
        QTRY_VERIFY(!hop->isAway());
    }
    QVERIFY(!hop->isAway());
    if (backBy == QLatin1String("click")) {
        clickTab(int(page));
    } else if (backBy == QLatin1String("Ctrl+Shift+Tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QAccessibleActionInterface *actions = Access(hop)->actionInterface();
        QVERIFY(actions != nullptr);
        actions->doAction(QAccessibleActionInterface::setFocusAction());
    }

    // Never on the spot: back in a field of the page (the one the student was in, or the
    // page's first), from which Tab and typing go on as usual. A key that comes at once, while
    // the focus is still on its way, is not lost.
    const qsizetype at = backBy == QLatin1String("Ctrl+Shift+Tab") ? 0 : place;
    if (!keyAtOnce) {
        QTRY_COMPARE(FocusName(), order[at]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), order[at + 1]);
    auto *open = Child<AnswerField>(w, order[at + 1]);
    if (open->isLocked()) {
        QVERIFY(at + 2 < order.size());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        open = Child<AnswerField>(w, order[at + 2]);
    }
    QCOMPARE(QApplication::focusWidget(), open);
    open->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(open->text(), QStringLiteral("x"));
}

void QuizAccessChecks::pageKeysSelectTheFirstFieldsText_data()
{
    QTest::addColumn<QString>("from"); // where the focus is when the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (const char *from : {"field", "tab bar"}) {
        const QByteArray at = QByteArray(" from the ") + from;
        QTest::newRow("Ctrl+Tab" + at) << from << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+PageDown" + at) << from << int(Qt::Key_PageDown) << ctrl << 1;
        QTest::newRow("Ctrl+Shift+Tab" + at) << from << int(Qt::Key_Tab) << ctrlShift << -1;
        QTest::newRow("Ctrl+PageUp" + at) << from << int(Qt::Key_PageUp) << ctrl << -1;
    }
}

void QuizAccessChecks::pageKeysSelectTheFirstFieldsText()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    TForm1 &w = *m_window;
    const int count = int(m_expected.tabOrders.size());

    // Every page's first field holds a text: its own starting text, or one the student typed.
    for (const QStringList &order : m_expected.tabOrders) {
        auto *first = Child<AnswerField>(w, order.first());
        if (first->text().isEmpty()) {
            first->setText(QStringLiteral("0"));
        }
    }
    for (int page = 0; page < count; ++page) {
        clickTab(page);
        if (from == QLatin1String("field")) {
            // The last field of the page, entered by a click at the end of its text.
            auto *field = Child<AnswerField>(w, m_expected.tabOrders[page].last());
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier,
                              QPoint(field->width() - 2, field->height() / 2));
            QCOMPARE(FocusName(), m_expected.tabOrders[page].last());
        } else {
            Child<QTabWidget>(w, QStringLiteral("PageControl1"))->tabBar()->setFocus();
            QVERIFY(TabBarHasFocus());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));

        // As if tabbed into: what the student types replaces the whole text.
        const QString firstName = m_expected.tabOrders[(page + step + count) % count].first();
        QCOMPARE(FocusName(), firstName);
        auto *first = Child<AnswerField>(w, firstName);
        const QString before = first->text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QVERIFY2(first->text() == QStringLiteral("7"),
                 qPrintable(QStringLiteral("%1 read \"%2\", then \"%3\" after typing 7")
                                .arg(firstName, before, first->text())));
        first->setText(before);
    }
}

namespace {

// The visible accessible objects of a role anywhere under the interface.
void CollectShown(QAccessibleInterface *node, QAccessible::Role role,
                  QList<QAccessibleInterface *> &found)
{
    if (node->role() == role && !node->state().invisible) {
        found << node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i)) {
            CollectShown(child, role, found);
        }
    }
}

QStringList NoticesShown(QWidget &window)
{
    QList<QAccessibleInterface *> found;
    CollectShown(Access(&window), QAccessible::Notification, found);
    QStringList texts;
    for (QAccessibleInterface *notice : found) {
        texts << notice->text(QAccessible::Name);
    }
    return texts;
}

} // namespace

void QuizAccessChecks::timeOutSaidOnceWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in an open field") << "open field";
    QTest::newRow("on the page tabs") << "tabs";
    QTest::newRow("in a field locked before") << "locked field";
}

void QuizAccessChecks::timeOutSaidOnceWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    TForm1 &w = *m_window;
    const TypedAnswer &item = m_right.at(0);
    AnswerField *field = enter(LeadOf(item));
    if (focus == QLatin1String("locked field")) {
        TypeAnswer(w, item);
        w.Timer2Timer();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QVERIFY(field->isLocked());
    } else if (focus == QLatin1String("tabs")) {
        Child<QTabWidget>(w, QStringLiteral("PageControl1"))->tabBar()->setFocus();
    }
    QWidget *before = QApplication::focusWidget();
    const QString grade = Child<QLabel>(w, QStringLiteral("Label4"))->text();
    const QImage corner = w.grab(QRect(0, 0, 2, 2)).toImage();

    // To "00:00", which stands for one tick before the time-out; the timers may have run
    // a tick or two of their own while the step above ended.
    auto *time = Child<QLabel>(w, QStringLiteral("Label2"));
    for (int tick = 1; tick < m_expected.ticksToTimeOut && time->text() != "00:00"; ++tick) {
        w.Timer1Timer();
    }
    QCOMPARE(time->text(), QStringLiteral("00:00"));
    QCOMPARE(NoticesShown(w), QStringList());
    w.Timer1Timer();

    // One notice, with the grade the student ends with; the focus stays where it was.
    QCOMPARE(NoticesShown(w), QStringList(QStringLiteral("Время вышло. Итоговая оценка ") + grade));
    QCOMPARE(QApplication::focusWidget(), before);
    for (const FocusHop *hop : w.findChildren<FocusHop *>()) {
        QVERIFY(!hop->isAway());
    }
    // The notice shows nothing and takes nothing from the student.
    QCOMPARE(w.grab(QRect(0, 0, 2, 2)).toImage(), corner);
    for (QWidget *notice : w.findChildren<QWidget *>()) {
        if (Access(notice)->role() == QAccessible::Notification) {
            QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        }
    }
}

void QuizAccessChecks::lockSaysTheGradeItChanged()
{
    TForm1 &w = *m_window;
    const auto &items = m_right;
    const int changing = m_expected.countChangingTheGrade;
    QVERIFY(changing >= 1 && changing <= int(items.size()));
    // The items before are answered elsewhere; the one that changes the grade under the focus.
    const TypedAnswer &last = items[std::size_t(changing - 1)];
    AnswerField *field = enter(LeadOf(last));
    for (int i = 0; i + 1 < changing; ++i) {
        TypeAnswer(w, items[std::size_t(i)]);
    }
    w.Timer2Timer();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    const QString confirmation = Child<QLabel>(w, NameOf("Label", last.confirmation))->text();
    if (changing > 1) {
        // Those locks left the grade where it stood: the field is told of no grade.
        QCOMPARE(w.correctCount(), changing - 1);
    }

    TypeAnswer(w, last);
    w.Timer2Timer();
    QCOMPARE(w.correctCount(), changing);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    const QString withGrade
        = confirmation + QStringLiteral(". Ваша оценка ") + m_expected.gradeSaidThen;
    QCOMPARE(Access(field)->text(QAccessible::Description), withGrade);
    // The bar says the grade the same way.
    QAccessibleInterface *grade = Access(Child<QLabel>(w, QStringLiteral("Label4")));
    QCOMPARE(grade->textInterface()->text(0, grade->textInterface()->characterCount()),
             m_expected.gradeSaidThen);

    // Said once: on the next visit the field says only why it is locked.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != field);
    QCOMPARE(Access(field)->text(QAccessible::Description), confirmation);
}

void QuizAccessChecks::pageTabsCountOnlyThePages()
{
    TForm1 &w = *m_window;
    auto *bar = Child<QTabWidget>(w, QStringLiteral("PageControl1"))->tabBar();
    QAccessibleInterface *tabs = Access(bar);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    // As many tabs as pages, and nothing else a reader would count among them.
    QCOMPARE(tabs->childCount(), int(m_expected.pageCaptions.size()));
    for (int i = 0; i < tabs->childCount(); ++i) {
        QAccessibleInterface *tab = tabs->child(i);
        QVERIFY(tab != nullptr);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), m_expected.pageCaptions[i]);
        QCOMPARE(tabs->indexOfChild(tab), i);
        QCOMPARE(tab->parent(), tabs);
        QVERIFY(tab->rect().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
        QCOMPARE(tabs->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
    }
    // The tab of the page shown is the focused one; pressing another shows its page.
    const int last = tabs->childCount() - 1;
    QVERIFY(tabs->child(0)->state().focused);
    tabs->child(last)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(bar->currentIndex(), last);
    QVERIFY(tabs->child(last)->state().focused);
    QVERIFY(!tabs->child(0)->state().focused);
}

void QuizAccessChecks::spokenTextsHaveNothingReadOut()
{
    // What a screen reader speaks of the window is worded for the ear: speech reads out
    // quotation marks and dashes, keeps a gap mark silent, and spells a short word in capitals.
    // It reads out a colon and a hyphen too: one that ends a word ("Время:") only lays a text
    // out, and so does a hyphen inside a word ("блок-схема"); program text keeps its own (a
    // declaration's " : ", an assignment's ":=").
    const QString readOut = QStringLiteral("«»\"—–…");
    const QRegularExpression spelt(QStringLiteral("\\b[А-ЯЁ]{2,3}\\b"));
    const QRegularExpression layoutColon(QStringLiteral("\\w:(\\s|$)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression wordHyphen(QStringLiteral("\\w-\\w"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    TForm1 &w = *m_window;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        QAccessibleInterface *access = Access(widget);
        QStringList texts{access->text(QAccessible::Name), access->text(QAccessible::Description)};
        // And what labels it: a page's lines as said on the way in.
        for (const auto &[label, relation] : access->relations(QAccessible::Label)) {
            texts << label->text(QAccessible::Name);
        }
        for (const QString &text : texts) {
            const QString where = widget->objectName() + QStringLiteral(": ") + text;
            for (const QChar mark : readOut) {
                QVERIFY2(!text.contains(mark), qPrintable(where));
            }
            QVERIFY2(!text.startsWith(QStringLiteral("- ")), qPrintable(where));
            QVERIFY2(!text.contains(QStringLiteral(" - ")), qPrintable(where));
            QVERIFY2(!spelt.match(text).hasMatch(), qPrintable(where));
            QVERIFY2(!layoutColon.match(text).hasMatch(), qPrintable(where));
            QVERIFY2(!wordHyphen.match(text).hasMatch(), qPrintable(where));
        }
    }
}

} // namespace corvane::ui::testing
