#pragma once
// A question a step expects: waited for by its words and answered, so that a question dropped (or
// one asked in its place) fails the step instead of passing it by.

#include "tests/walkthrough/Walkthrough.h"

#include <string>

// Waits until the question shows (its box draws the words itself) and answers 是 in its box.
inline void AnswerYes(Walkthrough& w, const std::string& question)
{
    if (const Spot asked = w.Expect(question))
        w.Click("是", w.Root(asked.window));
}
