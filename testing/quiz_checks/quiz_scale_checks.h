#pragma once

#include "ui/content/quiz_content.h"

#include <QImage>
#include <QObject>

#include <memory>
#include <vector>

namespace corvane::ui {
class TForm1;
}

namespace corvane::ui::testing {

// The display scale this test process runs at: QT_SCALE_FACTOR as CTest sets it, 1 without.
qreal DisplayScale();

// Checks of a quiz window at the display scale of the test process. Each quiz's scale test is
// registered once per scale (corvane_add_scale_runs), so the same checks run at 1, 1.25, 1.5
// and 2; Qt scales the window in logical pixels, and these look at the device pixels.
class QuizScaleChecks : public QObject
{
    Q_OBJECT

public:
    explicit QuizScaleChecks(const QuizContent &content);
    ~QuizScaleChecks() override;

private slots:
    void init();
    void cleanup();

    void windowFollowsTheScale();
    void labelsShowTheirWholeText_data();
    void labelsShowTheirWholeText();

private:
    const QuizContent &m_content;
    std::unique_ptr<TForm1> m_window;
};

// The fields laid over words of a wrapped label, at the display scale of the test process.
class QuizCoverScaleChecks : public QObject
{
    Q_OBJECT

public:
    explicit QuizCoverScaleChecks(const QuizContent &content);
    ~QuizCoverScaleChecks() override;

private slots:
    void init();
    void cleanup();

    void coveringFieldsHideTheirWords_data();
    void coveringFieldsHideTheirWords();

private:
    const QuizContent &m_content;
    std::unique_ptr<TForm1> m_window;
};

// The scale checks that apply to the quiz: those of fields over words only where it has any.
std::vector<std::unique_ptr<QObject>> ScaleChecksFor(const QuizContent &content);

} // namespace corvane::ui::testing
