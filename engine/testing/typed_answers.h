#pragma once

#include "engine/check_pass.h"
#include "engine/testing/fake_board.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// A quiz's answer table, as its tests write it out from the quiz's design and never from its
// key: what a student types into an item's fields, and whether the quiz must take it as right.
// The same table runs through the engine on the in-memory board and through the window.
namespace corvane::testing {

// One field's text as the student types it.
struct Typed {
    FieldId field = 0;
    TextView text;
};

struct TypedAnswer {
    const char *name = "";    // says what the row tries, in ASCII
    LabelId confirmation = 0; // the item's confirmation label: 13 for Label13
    std::array<Typed, AnswerItem::MaxChecks> entries{};
    std::size_t fieldCount = 0;
    bool right = false;

    // The item's fields in its order, with what is typed into each.
    constexpr std::span<const Typed> typing() const { return {entries.data(), fieldCount}; }
};

// A row the quiz must count: its fields lock, its confirmation shows.
constexpr TypedAnswer Right(const char *name, LabelId confirmation, Typed field)
{
    return {name, confirmation, {field}, 1, true};
}
constexpr TypedAnswer Right(const char *name, LabelId confirmation, Typed a, Typed b, Typed c,
                            Typed d)
{
    return {name, confirmation, {a, b, c, d}, 4, true};
}

// A near miss the quiz must leave alone.
constexpr TypedAnswer Wrong(const char *name, LabelId confirmation, Typed field)
{
    return {name, confirmation, {field}, 1, false};
}
constexpr TypedAnswer Wrong(const char *name, LabelId confirmation, Typed a, Typed b, Typed c,
                            Typed d)
{
    return {name, confirmation, {a, b, c, d}, 4, false};
}

// The row's name as a GoogleTest parameter name: letters and digits, '_' for the rest.
inline std::string ParameterName(const TypedAnswer &row)
{
    std::string name(row.name);
    for (char &c : name) {
        const bool alnum
            = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        c = alnum ? c : '_';
    }
    return name;
}

inline void PrintTo(const TypedAnswer &row, std::ostream *os)
{
    *os << row.name;
}

// The right rows of a table, one per item: the first that names each confirmation label, in
// the table's order.
inline std::vector<TypedAnswer> RightAnswers(std::span<const TypedAnswer> table)
{
    std::vector<TypedAnswer> right;
    for (const TypedAnswer &row : table) {
        bool seen = false;
        for (const TypedAnswer &kept : right) {
            seen = seen || kept.confirmation == row.confirmation;
        }
        if (row.right && !seen) {
            right.push_back(row);
        }
    }
    return right;
}

// What one check pass does with a row typed into a board whose other fields are empty.
struct Judgement {
    int count = 0;
    std::vector<FieldId> locked;
    std::vector<LabelId> shown;

    bool operator==(const Judgement &) const = default;
};

inline void PrintTo(const Judgement &judgement, std::ostream *os)
{
    *os << "count " << judgement.count << ", locked {";
    for (const FieldId field : judgement.locked) {
        *os << " Edit" << field;
    }
    *os << " }, shown {";
    for (const LabelId label : judgement.shown) {
        *os << " Label" << label;
    }
    *os << " }";
}

inline Judgement JudgeAlone(const QuizRules &rules, const TypedAnswer &row)
{
    FakeBoard board = BoardFor(rules);
    for (const Typed &typed : row.typing()) {
        board.type(typed.field, typed.text);
    }
    Judgement judgement;
    CheckPass(rules, board, judgement.count);
    judgement.locked = board.locks;
    judgement.shown = board.shown;
    return judgement;
}

// What the row says the pass must do: a right row's fields locked in its order, its
// confirmation shown and one item counted; nothing at all for a near miss.
inline Judgement AsTheRowSays(const TypedAnswer &row)
{
    Judgement judgement;
    if (row.right) {
        judgement.count = 1;
        for (const Typed &typed : row.typing()) {
            judgement.locked.push_back(typed.field);
        }
        judgement.shown.push_back(row.confirmation);
    }
    return judgement;
}

} // namespace corvane::testing
