#pragma once

#include "ui/content/quiz_content.h"

#include <cstddef>
#include <string_view>

// A quiz's layout and answer key are written by hand, so a typing slip in them (two controls
// with one name, a key row naming a field that is not there) must stop the build rather than
// the program. Each variant states
//
//     static_assert(ui::ContentIsConsistent(Pages, Key));
//
// and a fault makes the compiler stop at a call of one of the functions below, whose name says
// what is wrong. They are declared and never defined: reaching one is the error.
namespace corvane::ui {

namespace content_fault {
void TwoControlsShareAnObjectName();
void AControlTakesAWindowFrameName();
void AnAnswerCheckNamesNoField();
void AConfirmationIsNoHiddenLabel();
void TheLockOrderMissesOrRepeatsAField();
void AGradeBandLiesOutsideTheItemCount();
void GradeBandsOverlapOrRunBackwards();
void ACoveringFieldNamesNoWordOfAWrappedLabel();
void TheInitialTimeIsNotTheTimeLimit();
void TheIntroMisstatesThePagesOrTheMinutes();
} // namespace content_fault

namespace content_check_detail {

// The window frame's own widgets; a page control with one of these names would be found in
// its place by anything that looks widgets up by name.
inline constexpr std::string_view FrameNames[] = {
    "Form1", "Panel1", "PageControl1", "Label1", "Label2", "Label3", "Label4", "Timer1", "Timer2",
};

constexpr bool StartsWith(std::string_view name, std::string_view prefix)
{
    return name.substr(0, prefix.size()) == prefix;
}

constexpr const Control *Find(std::span<const Page> pages, ControlKind kind, int number)
{
    const std::string_view prefix = kind == ControlKind::Field ? "Edit" : "Label";
    for (const Page &page : pages) {
        for (const Control &control : page.controls) {
            if (control.kind == kind && StartsWith(control.name, prefix)
                && NumberInName(control.name) == number) {
                return &control;
            }
        }
    }
    return nullptr;
}

constexpr std::size_t CountNamed(std::span<const Page> pages, std::string_view name)
{
    std::size_t count = 0;
    for (const Page &page : pages) {
        count += name == page.name ? 1 : 0;
        for (const Control &control : page.controls) {
            count += name == control.name ? 1 : 0;
        }
    }
    return count;
}

constexpr void CheckNames(std::span<const Page> pages)
{
    for (const Page &page : pages) {
        if (CountNamed(pages, page.name) != 1) {
            content_fault::TwoControlsShareAnObjectName();
        }
        for (const Control &control : page.controls) {
            if (CountNamed(pages, control.name) != 1) {
                content_fault::TwoControlsShareAnObjectName();
            }
            for (const std::string_view frameName : FrameNames) {
                if (frameName == control.name) {
                    content_fault::AControlTakesAWindowFrameName();
                }
            }
        }
    }
}

constexpr void CheckKey(std::span<const Page> pages, const QuizRules &rules)
{
    for (const AnswerItem &item : rules.items) {
        for (const Check &check : item.checks()) {
            if (Find(pages, ControlKind::Field, check.field) == nullptr) {
                content_fault::AnAnswerCheckNamesNoField();
            }
        }
        const Control *confirmation = Find(pages, ControlKind::Label, item.confirmation);
        if (confirmation == nullptr || !confirmation->hidden) {
            content_fault::AConfirmationIsNoHiddenLabel();
        }
    }
}

constexpr void CheckLockOrder(std::span<const Page> pages, const QuizRules &rules)
{
    std::size_t fields = 0;
    for (const Page &page : pages) {
        for (const Control &control : page.controls) {
            if (control.kind != ControlKind::Field) {
                continue;
            }
            ++fields;
            std::size_t listed = 0;
            for (const FieldId id : rules.lockOrder) {
                listed += id == NumberInName(control.name) ? 1 : 0;
            }
            if (listed != 1) {
                content_fault::TheLockOrderMissesOrRepeatsAField();
            }
        }
    }
    if (rules.lockOrder.size() != fields) {
        content_fault::TheLockOrderMissesOrRepeatsAField();
    }
}

constexpr void CheckScale(const QuizRules &rules)
{
    const auto items = static_cast<int>(rules.items.size());
    int previousHighest = -1;
    for (const GradeBand &band : rules.scale.bands) {
        if (band.lowest < 0 || band.highest > items) {
            content_fault::AGradeBandLiesOutsideTheItemCount();
        }
        if (band.lowest > band.highest || band.lowest <= previousHighest) {
            content_fault::GradeBandsOverlapOrRunBackwards();
        }
        previousHighest = band.highest;
    }
}

constexpr void CheckCoveredWords(std::span<const Page> pages)
{
    for (const Page &page : pages) {
        for (const Control &field : page.controls) {
            if (field.coversLabel == nullptr) {
                continue;
            }
            bool found = false;
            for (const Control &label : page.controls) {
                found = found
                        || (label.kind == ControlKind::Label && label.wordWrap
                            && std::string_view(label.name) == field.coversLabel
                            && field.coversWord != nullptr
                            && std::string_view(label.text).find(field.coversWord)
                                   != std::string_view::npos);
            }
            if (!found) {
                content_fault::ACoveringFieldNamesNoWordOfAWrappedLabel();
            }
        }
    }
}

// The time the bar shows before the first tick is the time limit, as the countdown writes
// times: minutes with at least two digits, a colon, two digits of seconds ("07:00").
constexpr void CheckInitialTime(const QuizRules &rules)
{
    char16_t text[16] = {};
    std::size_t length = 0;
    int minutes = rules.timeLimitMinutes;
    if (minutes < 0) {
        content_fault::TheInitialTimeIsNotTheTimeLimit();
    }
    do {
        text[length++] = static_cast<char16_t>(u'0' + minutes % 10);
        minutes /= 10;
    } while (minutes > 0 || length < 2);
    for (std::size_t i = 0; i < length / 2; ++i) {
        const char16_t digit = text[i];
        text[i] = text[length - 1 - i];
        text[length - 1 - i] = digit;
    }
    for (const char16_t c : {u':', u'0', u'0'}) {
        text[length++] = c;
    }
    if (rules.initialTimeText != TextView(text, length)) {
        content_fault::TheInitialTimeIsNotTheTimeLimit();
    }
}

// The number after at in text ("3 вопроса, 10 минут": 3 from 0, 10 from after the 3), and where
// it ends; -1 when there is none.
constexpr int NumberFrom(std::string_view text, std::size_t &at)
{
    while (at < text.size() && (text[at] < '0' || text[at] > '9')) {
        ++at;
    }
    if (at == text.size()) {
        return -1;
    }
    int number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        number = number * 10 + (text[at] - '0');
    }
    return number;
}

} // namespace content_check_detail

// What a screen reader says first of a quiz names its pages and its minutes, in that order,
// and no other number.
consteval bool IntroIsTrue(const char *intro, std::span<const Page> pages, const QuizRules &rules)
{
    const std::string_view text = intro;
    std::size_t at = 0;
    const int pageCount = content_check_detail::NumberFrom(text, at);
    const int minutes = content_check_detail::NumberFrom(text, at);
    if (pageCount != static_cast<int>(pages.size()) || minutes != rules.timeLimitMinutes
        || content_check_detail::NumberFrom(text, at) != -1) {
        content_fault::TheIntroMisstatesThePagesOrTheMinutes();
    }
    return true;
}

consteval bool ContentIsConsistent(std::span<const Page> pages, const QuizRules &rules)
{
    content_check_detail::CheckNames(pages);
    content_check_detail::CheckKey(pages, rules);
    content_check_detail::CheckLockOrder(pages, rules);
    content_check_detail::CheckScale(rules);
    content_check_detail::CheckCoveredWords(pages);
    content_check_detail::CheckInitialTime(rules);
    return true;
}

} // namespace corvane::ui
