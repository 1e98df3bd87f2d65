#pragma once

#include <QLineEdit>

namespace corvane::ui {

// A single-line answer box with the flat one-pixel border of the quiz. Once locked it stays
// read-only for the rest of the run.
class AnswerField : public QLineEdit
{
    Q_OBJECT

public:
    explicit AnswerField(QWidget *parent = nullptr);

    void lock();
    bool isLocked() const { return m_locked; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_locked = false;
};

} // namespace corvane::ui
