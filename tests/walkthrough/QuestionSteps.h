#pragma once
// A question a step expects: waited for by its words and answered, so that a question dropped (or
// one asked in its place) fails the step instead of passing it by.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>

// Waits until the question shows (its box draws the words itself) and answers 是 in its box.
inline void AnswerYes(Walkthrough& w, const std::string& question)
{
    if (const Spot asked = w.Expect(question))
        w.Click("是", w.Root(asked.window));
}

// Waits for a notice a step expects and fails without it. A notice closes by itself after a
// moment, so one that came and went since the last input counts; one still showing is closed
// with Enter, as a person does.
inline void DismissNotice(Walkthrough& w, const std::string& notice,
                          const std::source_location at = std::source_location::current())
{
    const ::testing::ScopedTrace step(at.file_name(), static_cast<int>(at.line()),
                                      "the notice the step expects");
    if (w.Expect(notice) && w.Find(notice))
        w.Key(VK_RETURN);
}

// Waits for a notice a step expects, then lets its moment pass on the program's clock and waits
// until it is gone: a walk of many saves does not wait out a second of each notice it has seen.
inline void LetNoticeGo(Walkthrough& w, const std::string& notice,
                        const std::source_location at = std::source_location::current())
{
    const ::testing::ScopedTrace step(at.file_name(), static_cast<int>(at.line()),
                                      "the notice the step expects");
    if (!w.Expect(notice))
        return;
    (void)w.WaitUntil([] {
        platform::test::UseManualClock(true);
        platform::test::AdvanceClock(platform::test::kSoonTimerMs);
        platform::test::UseManualClock(false);
        return true;
    });
    w.ExpectGone(notice);
}
