#pragma once

#include "ui/content/quiz_content.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace corvane::ui {
class TForm1;
}

namespace corvane::ui::testing {

// The height halfway down the rectangle, where a line of text beside it should be centred.
double Middle(const QRect &r);

// Relations between controls that hold for any right layout, whatever the exact numbers.
// Each returns an empty text when the relation holds, and otherwise what is wrong.

// The confirmation stands to the right of its field, level with it (middles at most a few
// pixels apart), and covers no field of its page.
QString BesideProblem(const QWidget &window, const QString &confirmation, const QString &field);

// The confirmation stands below every field of its item and covers no field of its page.
QString BelowProblem(const QWidget &window, const QString &confirmation, const QStringList &fields);

// Every pixel of the control lies inside the frame's inner area.
QString InsideProblem(const QWidget &window, const QString &control, const QString &frame);

// Where a confirmation stands, as the quiz's design shows it: beside its one field, or below
// every field of its item.
struct ConfirmationPlace {
    QString confirmation;
    QStringList fields;
    bool below = false;
};

// Every confirmation of a quiz beside or below its fields, covering none, in the window as
// built; each quiz's geometry test runs it over its own places.
class ConfirmationPlaces : public QObject
{
    Q_OBJECT

public:
    ConfirmationPlaces(const QuizContent &content, QList<ConfirmationPlace> places);
    ~ConfirmationPlaces() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void confirmationsBesideTheirFields_data();
    void confirmationsBesideTheirFields();

private:
    const QuizContent &m_content;
    QList<ConfirmationPlace> m_places;
    std::unique_ptr<TForm1> m_window;
};

} // namespace corvane::ui::testing
