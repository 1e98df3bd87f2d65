// Drives the check pass and the countdown with a random sequence of student edits, passes and
// ticks over a small quiz, and after every step compares what the engine did with what the
// rules allow. The expectations are computed here from the naive text rules and a record of
// counted items kept by this target, never by asking the engine.
//
// Input: a stream of events, each an opcode byte followed by its operands (a missing operand
// reads as 0):
//   0     type pieces: field byte, piece-count byte (0 to 7), one byte per piece
//   1     type answer: field byte, variation byte (as is, capitals, spaced out, trailing space)
//   2, 3  check pass
//   4     one countdown tick
//   5     time-out: ticks until the time is over

#include "engine/check_pass.h"
#include "engine/quiz_clock.h"
#include "engine/testing/fake_board.h"
#include "fuzz/reference_text_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace corvane;
using corvane::fuzz::ReferenceMatches;
using corvane::testing::FakeBoard;
using enum MatchRule;

// One-field and four-field items, with every rule and a Cyrillic exact answer.
constexpr AnswerItem Items[] = {
    Item(8, Check{1, Exact, u":="}),
    Item(34, Check{12, Exact, u"2"}, Check{13, Lower, u"x"}, Check{14, Compact, u"a:=b"},
         Check{15, Exact, u"1"}),
    Item(10, Check{3, Lower, u"integer"}),
    Item(11, Check{5, Compact, u"varx,i:integer;"}),
    Item(40, Check{20, Exact, u"конечная"}, Check{21, Lower, u"begin"}, Check{22, Compact, u"end."},
         Check{23, Lower, u"if"}),
};
constexpr int ItemCount = static_cast<int>(std::size(Items));

// No band for 0 and none for 3, so some counts must leave the grade as it was.
constexpr GradeBand Scale[] = {{1, 2, u"3"}, {4, 4, u"4"}, {5, 5, u"5"}};
constexpr TextView InitialGrade = u"2";

constexpr FieldId LockOrder[] = {12, 13, 14, 15, 1, 3, 5, 20, 21, 22, 23};
constexpr QuizRules Quiz{Items, {Scale, InitialGrade}, 1, u"01:00", LockOrder, true};
constexpr TextView TimeOverText = u"00:00";

// What the student types is glued from these: the answers, their pieces, their near misses and
// units that only look like the right ones.
constexpr TextView Pieces[] = {
    u"",         u" ",        u":=",
    u":",        u"=",        u"1",
    u"2",        u"x",        u"X",
    u"a",        u"A",        u"b",
    u"B",        u"a:=b",     u"A := B",
    u"Integer",  u"integer",  u"INTEGER",
    u"integer ", u"Var X",    u"var",
    u"x,",       u", I",      u"i",
    u" : ",      u";",        u"varx,i:integer;",
    u"конечная", u"Конечная", u"кон",
    u"ечная",    u"begin",    u"BEGIN",
    u"Begin ",   u"end",      u"End.",
    u".",        u"if",       u"IF",
    u"\u212A",   u"\xD800",   u"\xDC00",
    u"\u00A0",   u"\t",       u"\u0130",
    u"\u0445",   u"\u0430",
};
constexpr std::size_t MaxPieces = 8;

enum Event : std::uint8_t {
    TypePieces,
    TypeAnswer,
    PassA,
    PassB,
    OneTick,
    TimeOut,
    EventCount,
};

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}

    bool done() const { return m_at >= m_size; }
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

std::optional<TextView> ReferenceGrade(int count)
{
    for (const GradeBand &band : Scale) {
        if (band.lowest <= count && count <= band.highest) {
            return band.text;
        }
    }
    return std::nullopt;
}

bool IsBandText(TextView text)
{
    for (const GradeBand &band : Scale) {
        if (band.text == text) {
            return true;
        }
    }
    return false;
}

Text ReferenceTimeText(int minutes, int seconds)
{
    std::string ascii = "0" + std::to_string(minutes) + ":";
    if (seconds < 10) {
        ascii += "0";
    }
    ascii += std::to_string(seconds);
    return Text(ascii.begin(), ascii.end());
}

const Check &CheckOf(FieldId field)
{
    for (const AnswerItem &item : Items) {
        for (const Check &check : item.checks()) {
            if (check.field == field) {
                return check;
            }
        }
    }
    std::abort();
}

// The expected text the way a student might type it; only some variations satisfy the rule.
Text AnswerVariation(const Check &check, std::uint8_t variation)
{
    Text text(check.expected);
    switch (variation % 4) {
    case 0:
        break;
    case 1:
        for (char16_t &unit : text) {
            if (unit >= u'a' && unit <= u'z') {
                unit = static_cast<char16_t>(unit - u'a' + u'A');
            }
        }
        break;
    case 2: {
        Text spaced;
        for (const char16_t unit : text) {
            spaced += unit;
            spaced += u' ';
        }
        text = spaced;
        break;
    }
    case 3:
        text += u' ';
        break;
    }
    return text;
}

class QuizRun
{
public:
    QuizRun()
    {
        for (const FieldId field : LockOrder) {
            m_board.fields[field] = {};
        }
        m_board.bar[BarLabel::GradeValue] = Text(InitialGrade);
        StartCountdown(Quiz, m_board);
        Require(m_board.bar.at(BarLabel::TimeValue) == Quiz.initialTimeText);
    }

    void step(Input &input)
    {
        switch (input.next() % EventCount) {
        case TypePieces: {
            const FieldId field = LockOrder[input.next() % std::size(LockOrder)];
            const std::size_t pieces = input.next() % MaxPieces;
            Text text;
            for (std::size_t i = 0; i < pieces; ++i) {
                text += Pieces[input.next() % std::size(Pieces)];
            }
            type(field, text);
            break;
        }
        case TypeAnswer: {
            const FieldId field = LockOrder[input.next() % std::size(LockOrder)];
            type(field, AnswerVariation(CheckOf(field), input.next()));
            break;
        }
        case PassA:
        case PassB:
            pass();
            break;
        case OneTick:
            tick();
            break;
        case TimeOut:
            while (!m_timeOver) {
                tick();
            }
            break;
        }
    }

private:
    using Fields = std::map<FieldId, FakeBoard::Field>;

    FakeBoard m_board;
    int m_count = 0;
    QuizClock m_clock = StartClock(Quiz);
    bool m_timeOver = false;
    std::array<bool, ItemCount> m_counted{};

    TextView grade() const { return m_board.bar.at(BarLabel::GradeValue); }

    void type(FieldId field, TextView text)
    {
        const Fields before = m_board.fields;
        m_board.type(field, text);
        checkInvariants(before, m_count);
    }

    void pass()
    {
        const Fields before = m_board.fields;
        const int countBefore = m_count;
        const Text gradeBefore(grade());

        // The pass as the rules describe it, run on a copy of the read-only flags.
        std::map<FieldId, bool> locked;
        for (const auto &[id, field] : before) {
            locked[id] = field.readOnly;
        }
        std::vector<FieldId> reads;
        std::vector<FieldId> locks;
        std::vector<LabelId> shown;
        int added = 0;
        for (std::size_t i = 0; i < std::size(Items); ++i) {
            const AnswerItem &item = Items[i];
            bool allMatch = true;
            for (const Check &check : item.checks()) {
                reads.push_back(check.field);
                if (!ReferenceMatches(check.rule, before.at(check.field).text, check.expected)) {
                    allMatch = false;
                    break;
                }
            }
            if (!allMatch || locked.at(item.leadField())) {
                continue;
            }
            Require(!m_counted[i]);
            m_counted[i] = true;
            for (const Check &check : item.checks()) {
                locks.push_back(check.field);
                locked[check.field] = true;
            }
            shown.push_back(item.confirmation);
            ++added;
        }

        m_board.clearRecords();
        CheckPass(Quiz, m_board, m_count);

        Require(m_board.reads == reads);
        Require(m_board.locks == locks);
        Require(m_board.reasons == std::vector<LockReason>(locks.size(), LockReason::Answered));
        Require(m_board.shown == shown);
        Require(m_board.redLabels.empty());
        Require(m_count == countBefore + added);
        for (const auto &[id, field] : before) {
            Require(m_board.fields.at(id).text == field.text);
        }
        Require(grade() == ReferenceGrade(m_count).value_or(gradeBefore));
        checkInvariants(before, countBefore);
    }

    void tick()
    {
        if (m_timeOver) {
            return; // the countdown timer is never armed again
        }
        const Fields before = m_board.fields;
        const Text gradeBefore(grade());
        int minutes = m_clock.Minutes;
        int seconds = m_clock.Seconds - 1;
        if (seconds < 0) {
            seconds = 59;
            --minutes;
        }

        m_board.clearRecords();
        const TickResult result = Tick(Quiz, m_clock, m_board);

        Require(m_clock.Minutes == minutes && m_clock.Seconds == seconds);
        if (minutes < 0) {
            Require(result == TickResult::TimeOver);
            Require(m_board.bar.at(BarLabel::TimeValue) == TimeOverText);
            Require(m_board.locks
                    == std::vector<FieldId>(std::begin(LockOrder), std::end(LockOrder)));
            Require(m_board.reasons
                    == std::vector<LockReason>(std::size(LockOrder), LockReason::TimeUp));
            Require(m_board.redLabels
                    == std::vector<BarLabel>{BarLabel::GradeValue, BarLabel::GradeCaption});
            m_timeOver = true;
        } else {
            Require(result == TickResult::Rearm);
            Require(m_board.bar.at(BarLabel::TimeValue) == ReferenceTimeText(minutes, seconds));
            Require(m_board.locks.empty());
            Require(m_board.redLabels.empty());
        }
        Require(m_board.reads.empty());
        Require(m_board.shown.empty());
        Require(grade() == gradeBefore);
        checkInvariants(before, m_count);
    }

    // What must hold after any step, whatever it was.
    void checkInvariants(const Fields &before, int countBefore) const
    {
        Require(m_count >= countBefore);
        Require(m_count <= ItemCount);
        for (const auto &[id, field] : before) {
            const FakeBoard::Field &now = m_board.fields.at(id);
            if (field.readOnly) {
                Require(now.readOnly);
                Require(now.text == field.text);
            }
        }
        Require(grade() == InitialGrade || IsBandText(grade()));

        int counted = 0;
        for (std::size_t i = 0; i < std::size(Items); ++i) {
            if (!m_counted[i]) {
                continue;
            }
            ++counted;
            for (const Check &check : Items[i].checks()) {
                Require(m_board.fields.at(check.field).readOnly);
            }
        }
        Require(counted == m_count);
        if (m_timeOver) {
            for (const auto &[id, field] : m_board.fields) {
                Require(field.readOnly);
            }
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    QuizRun run;
    while (!input.done()) {
        run.step(input);
    }
    return 0;
}
