#pragma once

#include "engine/quiz_board.h"
#include "ui/field_accessibility.h"

#include <QString>

#include <vector>

class QLabel;

namespace corvane::ui {

class AnswerField;

// The engine's view of the window: fields and confirmation labels by number, and the bottom
// bar. Filled once while the window is built.
class WidgetBoard : public QuizBoard
{
public:
    void addField(FieldId id, AnswerField *field);
    void addLabel(LabelId id, QLabel *label);
    void setBarLabel(BarLabel role, QLabel *label);

    AnswerField *field(FieldId id) const;
    QLabel *label(LabelId id) const;

    TextView fieldText(FieldId field) override;
    bool isReadOnly(FieldId field) const override;
    void lockField(FieldId field) override;
    void showConfirmation(LabelId label) override;
    void setBarText(BarLabel label, TextView text) override;
    void turnBarLabelRed(BarLabel label) override;

    // Called at the end of each timer handler: tells assistive technology why the fields
    // locked in it are read-only.
    void explainLocks();

private:
    QLabel *barLabel(BarLabel role) const;

    std::vector<AnswerField *> m_fields; // by FieldId; gaps are null
    std::vector<QLabel *> m_labels;      // by LabelId; gaps are null
    QLabel *m_bar[3] = {nullptr, nullptr, nullptr};
    QString m_lastRead; // keeps the text that fieldText's view points into
    LockDescriptions m_lockDescriptions;
};

} // namespace corvane::ui
