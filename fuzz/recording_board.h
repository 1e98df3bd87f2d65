#pragma once

#include "engine/quiz_board.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace corvane::fuzz {

// An in-memory window that behaves like the real one towards the student (a read-only field
// refuses typing) and records every engine call since the last clearRecords(), so the target
// can compare one step's effects with what the rules predict. Any call about a field or label
// the quiz does not have is a fault of the engine and stops the run.
class RecordingBoard : public QuizBoard
{
public:
    struct Field {
        Text text;
        bool readOnly = false;
    };

    std::map<FieldId, Field> fields;
    std::map<BarLabel, Text> bar;
    std::vector<FieldId> reads;
    std::vector<FieldId> locks;
    std::vector<LockReason> reasons; // the reason of each call in locks
    std::vector<LabelId> shown;
    std::vector<BarLabel> redLabels;

    // The student typing into a field: a read-only box keeps its text.
    void type(FieldId field, TextView text)
    {
        Field &target = existing(field);
        if (!target.readOnly) {
            target.text = Text(text);
        }
    }

    void clearRecords()
    {
        reads.clear();
        locks.clear();
        reasons.clear();
        shown.clear();
        redLabels.clear();
    }

    TextView fieldText(FieldId field) override
    {
        reads.push_back(field);
        return existing(field).text;
    }
    bool isReadOnly(FieldId field) const override { return existing(field).readOnly; }
    void lockField(FieldId field, LockReason reason) override
    {
        locks.push_back(field);
        reasons.push_back(reason);
        existing(field).readOnly = true;
    }
    void showConfirmation(LabelId label) override { shown.push_back(label); }
    void setBarText(BarLabel label, TextView text) override { bar[label] = Text(text); }
    void turnBarLabelRed(BarLabel label) override { redLabels.push_back(label); }

private:
    Field &existing(FieldId field)
    {
        const auto found = fields.find(field);
        if (found == fields.end()) {
            std::abort();
        }
        return found->second;
    }
    const Field &existing(FieldId field) const
    {
        const auto found = fields.find(field);
        if (found == fields.end()) {
            std::abort();
        }
        return found->second;
    }
};

} // namespace corvane::fuzz
