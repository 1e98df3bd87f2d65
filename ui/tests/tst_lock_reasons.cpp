// Why a locked field is read-only, as assistive technology hears it, follows the reason the
// engine gives with each lock, whatever the order of the board's calls.
#include "ui/reader/reader_support.h"
#include "ui/widgets/answer_field.h"
#include "ui/window/quiz_news.h"
#include "ui/window/widget_board.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

using corvane::AnswerItem;
using corvane::Check;
using corvane::FieldId;
using corvane::LockReason;
using corvane::MatchRule;
using corvane::ui::AnswerField;
using corvane::ui::WidgetBoard;

namespace {

// Three fields; field 2 makes up the one item, confirmed by label 8.
constexpr AnswerItem Item2 = corvane::Item(8, Check{2, MatchRule::Exact, u"x"});

// One board call: lock a field for a reason, or show label 8.
struct Call {
    FieldId field = 0; // 0: show the confirmation
    LockReason reason = LockReason::Answered;
};

} // namespace

Q_DECLARE_METATYPE(QList<Call>)

class LockReasons : public QObject
{
    Q_OBJECT

private slots:
    // The fields stand on a page of their own, with no quiz window.
    void initTestCase() { corvane::ui::InstallAccessibility(); }
    void descriptionFollowsTheReason_data();
    void descriptionFollowsTheReason();
};

void LockReasons::descriptionFollowsTheReason_data()
{
    const Call timeUp1{1, LockReason::TimeUp};
    const Call answered2{2, LockReason::Answered};
    const Call timeUp2{2, LockReason::TimeUp};
    const Call timeUp3{3, LockReason::TimeUp};
    const Call confirm{0};
    const QString right = QStringLiteral("ВЕРНО");
    const QString timeOut = QStringLiteral("Время вышло, поле только для чтения");
    const QString open; // still open: no description

    QTest::addColumn<QList<Call>>("calls");
    QTest::addColumn<QStringList>("descriptions"); // of fields 1, 2, 3 afterwards
    QTest::newRow("an answer locked after the time-out began")
        << QList<Call>{timeUp1, answered2, confirm, timeUp3}
        << QStringList{timeOut, right, timeOut};
    QTest::newRow("an answer before its confirmation shows")
        << QList<Call>{answered2} << QStringList{open, right, open};
    QTest::newRow("a confirmation with no lock of its own before it")
        << QList<Call>{timeUp1, confirm} << QStringList{timeOut, open, open};
    QTest::newRow("the time-out after the answer keeps the answer's reason")
        << QList<Call>{answered2, confirm, timeUp1, timeUp2, timeUp3}
        << QStringList{timeOut, right, timeOut};
    QTest::newRow("an answer after the time-out keeps the time-out's reason")
        << QList<Call>{timeUp2, answered2, confirm} << QStringList{open, timeOut, open};
}

void LockReasons::descriptionFollowsTheReason()
{
    QFETCH(QList<Call>, calls);
    QFETCH(QStringList, descriptions);

    QWidget page;
    corvane::ui::QuizNews news;
    WidgetBoard board(news);
    QList<AnswerField *> fields;
    for (FieldId id = 1; id <= 3; ++id) {
        fields << new AnswerField(&page);
        board.addField(id, fields.last());
    }
    corvane::ui::SupportReaders(&page, news);
    auto *confirmation = new QLabel(QStringLiteral("ВЕРНО"), &page);
    confirmation->hide();
    board.addLabel(8, confirmation);
    board.addItem(Item2);

    for (const Call &call : calls) {
        if (call.field == 0) {
            board.showConfirmation(8);
        } else {
            board.lockField(call.field, call.reason);
        }
    }
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(fields[i]);
        QCOMPARE(access->text(QAccessible::Description), descriptions[i]);
        QCOMPARE(bool(access->state().readOnly), !descriptions[i].isEmpty());
    }
}

QTEST_MAIN(LockReasons)

#include "tst_lock_reasons.moc"
