#include "testing/quiz_checks/layout_relations.h"

#include "ui/widgets/answer_field.h"
#include "ui/window/unit1.h"

#include <QFrame>
#include <QTest>

Q_DECLARE_METATYPE(corvane::ui::testing::ConfirmationPlace)

namespace corvane::ui::testing {
namespace {

constexpr double LevelTolerancePx = 4.0;

const QWidget *Named(const QWidget &window, const QString &name)
{
    return window.findChild<const QWidget *>(name);
}

QString Show(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

QString CoveredField(const QWidget &label)
{
    for (const AnswerField *field : label.parentWidget()->findChildren<const AnswerField *>()) {
        if (field->geometry().intersects(label.geometry())) {
            return QStringLiteral("%1 at %2 covers %3 at %4")
                .arg(label.objectName(), Show(label.geometry()), field->objectName(),
                     Show(field->geometry()));
        }
    }
    return {};
}

} // namespace

double Middle(const QRect &r)
{
    return r.top() + r.height() / 2.0;
}

QString BesideProblem(const QWidget &window, const QString &confirmation, const QString &field)
{
    const QWidget *label = Named(window, confirmation);
    const QWidget *box = Named(window, field);
    if (label == nullptr || box == nullptr) {
        return QStringLiteral("%1 or %2 is missing").arg(confirmation, field);
    }
    const QRect l = label->geometry();
    const QRect f = box->geometry();
    if (label->parentWidget() != box->parentWidget() || l.left() <= f.right()
        || std::abs(Middle(l) - Middle(f)) > LevelTolerancePx) {
        return QStringLiteral("%1 at %2 is not beside %3 at %4")
            .arg(confirmation, Show(l), field, Show(f));
    }
    return CoveredField(*label);
}

QString BelowProblem(const QWidget &window, const QString &confirmation, const QStringList &fields)
{
    const QWidget *label = Named(window, confirmation);
    if (label == nullptr) {
        return QStringLiteral("%1 is missing").arg(confirmation);
    }
    for (const QString &field : fields) {
        const QWidget *box = Named(window, field);
        if (box == nullptr || box->parentWidget() != label->parentWidget()) {
            return QStringLiteral("%1 is not on the page of %2").arg(field, confirmation);
        }
        if (label->geometry().top() <= box->geometry().bottom()) {
            return QStringLiteral("%1 at %2 is not below %3 at %4")
                .arg(confirmation, Show(label->geometry()), field, Show(box->geometry()));
        }
    }
    return CoveredField(*label);
}

QString InsideProblem(const QWidget &window, const QString &control, const QString &frame)
{
    const QWidget *inner = Named(window, control);
    const auto *outer = window.findChild<const QFrame *>(frame);
    if (inner == nullptr || outer == nullptr) {
        return QStringLiteral("%1 or %2 is missing").arg(control, frame);
    }
    const QRect area = outer->contentsRect().translated(outer->pos());
    if (inner->parentWidget() != outer->parentWidget() || !area.contains(inner->geometry())) {
        return QStringLiteral("%1 at %2 is not inside %3's inner %4")
            .arg(control, Show(inner->geometry()), frame, Show(area));
    }
    return {};
}

ConfirmationPlaces::ConfirmationPlaces(const QuizContent &content, QList<ConfirmationPlace> places)
    : m_content(content)
    , m_places(std::move(places))
{}

ConfirmationPlaces::~ConfirmationPlaces() = default;

// One window for every row: the checks only look at it.
void ConfirmationPlaces::initTestCase()
{
    m_window = std::make_unique<TForm1>(m_content);
    m_window->finishBuilding();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ConfirmationPlaces::cleanupTestCase()
{
    m_window.reset();
}

void ConfirmationPlaces::confirmationsBesideTheirFields_data()
{
    QTest::addColumn<ConfirmationPlace>("place");
    for (const ConfirmationPlace &place : m_places) {
        QTest::newRow(qPrintable(place.confirmation)) << place;
    }
}

void ConfirmationPlaces::confirmationsBesideTheirFields()
{
    QFETCH(ConfirmationPlace, place);
    QVERIFY(!place.fields.isEmpty());
    const QString problem
        = place.below ? BelowProblem(*m_window, place.confirmation, place.fields)
                      : BesideProblem(*m_window, place.confirmation, place.fields.first());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

} // namespace corvane::ui::testing
