#pragma once

#include "engine/quiz_board.h"

#include <map>
#include <string>
#include <vector>

namespace corvane::testing {

// An in-memory window for the engine's tests and fuzz targets: fields with text and a read-only
// flag, labels that are shown or not, and the bottom bar. It records every engine call, in
// order, so a test can check sequences and a fuzz target one step's effects. A call about a
// field the quiz does not have throws std::out_of_range: a failed test, a crash under the
// fuzzer.
class FakeBoard : public QuizBoard
{
public:
    struct Field {
        Text text;
        bool readOnly = false;
    };

    std::map<FieldId, Field> fields;
    std::vector<LabelId> shown;      // confirmation labels, in the order they were shown
    std::vector<FieldId> reads;      // every fieldText call, in order
    std::vector<FieldId> locks;      // every lockField call, in order
    std::vector<LockReason> reasons; // the reason of each call in locks
    std::vector<BarLabel> redLabels; // turnBarLabelRed calls, in order
    std::map<BarLabel, Text> bar{{BarLabel::GradeValue, u"2"}};
    int barWrites = 0;

    // The student typing into a field: a read-only box keeps its text, as the window's does.
    void type(FieldId field, TextView text)
    {
        Field &target = fields.at(field);
        if (!target.readOnly) {
            target.text = Text(text);
        }
    }

    // Forgets the calls recorded so far; the fields and the bar stay as they are.
    void clearRecords()
    {
        shown.clear();
        reads.clear();
        locks.clear();
        reasons.clear();
        redLabels.clear();
        barWrites = 0;
    }

    TextView fieldText(FieldId field) override
    {
        reads.push_back(field);
        return fields.at(field).text;
    }
    bool isReadOnly(FieldId field) const override { return fields.at(field).readOnly; }
    void lockField(FieldId field, LockReason reason) override
    {
        locks.push_back(field);
        reasons.push_back(reason);
        fields.at(field).readOnly = true;
    }
    void showConfirmation(LabelId label) override { shown.push_back(label); }
    void setBarText(BarLabel label, TextView text) override
    {
        ++barWrites;
        bar[label] = Text(text);
    }
    void turnBarLabelRed(BarLabel label) override { redLabels.push_back(label); }

    Text grade() const { return bar.at(BarLabel::GradeValue); }
};

// A board with an empty, editable field for every field the rules name.
inline FakeBoard BoardFor(const QuizRules &rules)
{
    FakeBoard board;
    for (const FieldId field : rules.lockOrder) {
        board.fields[field] = {};
    }
    for (const AnswerItem &item : rules.items) {
        for (const Check &check : item.checks()) {
            board.fields[check.field] = {};
        }
    }
    return board;
}

} // namespace corvane::testing
