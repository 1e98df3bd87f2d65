#pragma once

#include "engine/quiz_board.h"

#include <QString>

#include <vector>

class QLabel;

namespace corvane::ui {

class AnswerField;
class BarValueLabel;
class QuizNews;

// The engine's view of the window: fields and confirmation labels by number, and the bottom
// bar. Filled once while the window is built. Locks, confirmations and grades are told to news
// as they are made.
class WidgetBoard : public QuizBoard
{
public:
    explicit WidgetBoard(QuizNews &news)
        : m_news(news)
    {}

    void addField(FieldId id, AnswerField *field);
    void addLabel(LabelId id, QLabel *label);
    // The item's fields, once it is right, are described by its confirmation.
    void addItem(const AnswerItem &item);
    // The bottom bar's labels: the time and grade values and the grade's caption.
    void setBar(BarValueLabel *time, QLabel *gradeCaption, BarValueLabel *grade);

    AnswerField *field(FieldId id) const;
    QLabel *label(LabelId id) const;
    QLabel *barLabel(BarLabel role) const;

    TextView fieldText(FieldId field) override;
    bool isReadOnly(FieldId field) const override;
    void lockField(FieldId field, LockReason reason) override;
    void showConfirmation(LabelId label) override;
    void setBarText(BarLabel label, TextView text) override;
    void turnBarLabelRed(BarLabel label) override;

private:
    LabelId confirmationOf(FieldId id) const;

    std::vector<AnswerField *> m_fields;  // by FieldId; gaps are null
    std::vector<QLabel *> m_labels;       // by LabelId; gaps are null
    std::vector<LabelId> m_confirmations; // by FieldId: the label confirming its item
    BarValueLabel *m_time = nullptr;
    QLabel *m_gradeCaption = nullptr;
    BarValueLabel *m_grade = nullptr;
    QString m_lastRead; // keeps the text that fieldText's view points into
    QuizNews &m_news;
};

} // namespace corvane::ui
