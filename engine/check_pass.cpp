#include "engine/check_pass.h"

namespace corvane {
namespace {

// Reads the item's fields in order and stops at the first one that does not match, so the
// rest of the item is never read.
bool AllChecksMatch(const AnswerItem &item, QuizBoard &board)
{
    for (const Check &check : item.checks()) {
        if (!Matches(check.rule, board.fieldText(check.field), check.expected)) {
            return false;
        }
    }
    return true;
}

} // namespace

void CheckPass(const QuizRules &rules, QuizBoard &board, int &correctCount)
{
    for (const AnswerItem &item : rules.items) {
        if (!AllChecksMatch(item, board)) {
            continue;
        }
        // A locked lead field means the item was counted before or frozen by the time-out:
        // the flag is the only record, so nothing is counted twice.
        if (board.isReadOnly(item.leadField())) {
            continue;
        }
        for (const Check &check : item.checks()) {
            board.lockField(check.field, LockReason::Answered);
        }
        board.showConfirmation(item.confirmation);
        ++correctCount;
    }
    if (const auto grade = GradeFor(rules.scale, correctCount)) {
        board.setBarText(BarLabel::GradeValue, *grade);
    }
}

} // namespace corvane
